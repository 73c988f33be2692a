#pragma once

#include "engine/render/draw_list.hpp"

namespace engine {

/// Tells which parts of the screen differ from one draw list to the next. Most of a frame is as it was, and where the
/// processor does the drawing, pixels are nearly all that a frame costs.
//
/// The screen is a grid. Each cell has a hash of the quads that touch it, in their order.
class DamageTracker {
public:
    /// Rectangles of the world that cover every pixel that may have changed, or the view itself when that is most of
    /// them. They are good until the next call.
    std::span<const Rect> Compare(const DrawList& list);
    /// The next list will differ everywhere.
    void Forget() { m_Previous.assign(m_Previous.size(), 0); }

private:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 36;

    void HashCells(const DrawList& list);
    void CollectChanges(const Rect& view);

    std::vector<std::uint64_t> m_Cells = std::vector<std::uint64_t>(kColumns * kRows);
    std::vector<std::uint64_t> m_Previous = m_Cells;
    /// A texture is hashed by its address, which no other may take before the next comparison.
    std::vector<Batch> m_PreviousBatches;
    std::vector<Rect> m_Changes;
};

} // namespace engine

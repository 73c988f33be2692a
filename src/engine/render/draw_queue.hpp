#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/visual.hpp"

namespace engine {

/// Everything in the scene that is drawn, from back to front. Painting and hit testing both start from it, so what
/// looks to be in front is also hit first. It points into the scene: use it at once, and collect again next time.
class DrawQueue {
public:
    enum class MaskKind { Rectangle, Shape, InverseShape };

    struct Entry {
        Visual* visual = nullptr;
        DrawState state;
        int sequence = 0;
    };

    /// A mask, together with all that the masks around it add.
    struct MaskEntry {
        Visual* visual = nullptr;
        MaskKind kind = MaskKind::Rectangle;
        int parent = DrawState::kNoMask;
        std::optional<Rect> clip;
        /// What the masked content is drawn with, and which of the bits is this mask's own.
        Stencil stencil;
        std::uint8_t bit = 0;
    };

    /// Walks the active nodes.
    void Collect();

    std::span<const Entry> Entries() const { return m_Entries; }
    /// For `kNoMask`, a mask that hides nothing.
    const MaskEntry& MaskAt(int index) const;

    // For visuals, during the walk.
    SortKey NewGroup(SortingLayer layer, int order) { return {false, layer, order, ++m_GroupCount}; }
    void Add(Visual& visual, const DrawState& state);
    /// A shape is what the visual draws, a rectangle is that of its node. Returns the new mask's index.
    int AddMask(Visual& visual, MaskKind kind, int parent);

private:
    void Visit(const Node& node, DrawState state);

    std::vector<Entry> m_Entries;
    std::vector<MaskEntry> m_Masks;
    int m_GroupCount = 0;
    /// Those of the node being visited.
    std::vector<Visual*> m_Visuals;
};

} // namespace engine

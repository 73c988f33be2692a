/*
 * Finds the screen areas to redraw by comparing a hash for each grid cell with that of the list
 * before. Compare hashes the new list, collects the cells that differ, and then swaps the two
 * arrays, so the new hashes become the old ones for the next call. The result is a view of a
 * member that the next call overwrites.
 */
#include "engine/render/damage_tracker.hpp"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

/// Beyond this share of the screen, sparing the rest costs more than drawing it.
constexpr float kNearlyAll = 0.8f;

// Depends on the order of its inputs, so two overlapping quads that change places change the cell
// as well.
std::uint64_t Combined(std::uint64_t hash, std::uint64_t next) {
    constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
    return (hash ^ (hash >> 32) ^ next) * kGoldenRatio;
}

/// For plain values without padding.
std::uint64_t HashOf(const auto&... values) {
    std::uint64_t hash = 0;
    const std::hash<std::string_view> hashBytes;
    ((hash = Combined(hash, hashBytes({reinterpret_cast<const char*>(&values), sizeof values}))), ...);
    return hash;
}

} // namespace

std::span<const Rect> DamageTracker::Compare(const DrawList& list) {
    HashCells(list);
    CollectChanges(list.View());
    std::swap(m_Cells, m_Previous);
    // Holding the batches keeps their textures alive. A freed texture's address could otherwise go
    // to a new one, whose quads would hash as unchanged.
    m_PreviousBatches.assign(list.Batches().begin(), list.Batches().end());
    return m_Changes;
}

void DamageTracker::HashCells(const DrawList& list) {
    const Rect& view = list.View();
    const Vec2 grid{kColumns, kRows};
    const Vec2 pixel = view.Size() / list.ScreenSize();
    const auto cellAt = [&](Vec2 point) {
        const Vec2 cell = (point - view.min) / view.Size() * grid;
        // Quads may reach beyond the view; clamping counts their outer parts in the border cells
        // and keeps the index inside the array.
        return glm::clamp(glm::ivec2{ToInt(cell.x), ToInt(cell.y)}, {0, 0}, {kColumns - 1, kRows - 1});
    };

    // Every cell starts from the view, screen size and background, so a change in one of these
    // marks the whole screen.
    std::ranges::fill(m_Cells, HashOf(view, list.ScreenSize(), list.Background()));
    for (const Batch& batch : list.Batches()) {
        const std::uint64_t state = HashOf(batch.texture.get(), batch.clip.value_or(view), batch.stencil);
        for (const auto& quad : list.Quads().subspan(batch.firstQuad, batch.quadCount)) {
            const std::uint64_t hash = HashOf(state, quad);
            const Rect bounds = BoundsOf({quad[0].position, quad[1].position, quad[2].position, quad[3].position});
            // One pixel more on each side also marks the neighbouring cell when an edge lies on or
            // near the border between two.
            const glm::ivec2 first = cellAt(bounds.min - pixel), last = cellAt(bounds.max + pixel);
            for (int y = first.y; y <= last.y; ++y) {
                std::uint64_t* const row = &m_Cells[y * kColumns];
                for (int x = first.x; x <= last.x; ++x) row[x] = Combined(row[x], hash);
            }
        }
    }
}

// One rectangle for each run of changed cells in a row.
void DamageTracker::CollectChanges(const Rect& view) {
    const auto corner = [&](int x, int y) { return view.At(Vec2{x, y} / Vec2{kColumns, kRows}); };
    m_Changes.clear();
    int changedCells = 0;
    for (int y = 0; y < kRows; ++y) {
        const auto hasChanged = [&](int x) { return m_Cells[y * kColumns + x] != m_Previous[y * kColumns + x]; };
        for (int x = 0; x < kColumns; ++x) {
            const int first = x;
            while (x < kColumns && hasChanged(x)) ++x;
            // With cells 3 to 5 changed, `x` stops at 6 and the rectangle spans corners 3 to 6.
            // The outer loop then skips cell 6, already known to be unchanged.
            if (x > first) m_Changes.push_back({corner(first, y), corner(x, y + 1)});
            changedCells += x - first;
        }
    }
    // The grid has 2304 cells, so from 1844 changed ones the whole view replaces the runs.
    if (changedCells > kNearlyAll * kColumns * kRows) m_Changes.assign(1, view);
}

} // namespace engine

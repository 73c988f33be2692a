/*
 * Walks the scene depth first and gathers what is to be drawn, then sorts it from back to front.
 * Each node's visuals adjust a DrawState that is passed by value, so changes reach the node's
 * descendants but not its siblings.
 */
#include "engine/render/draw_queue.hpp"

#include <tuple>

#include "engine/scene/world.hpp"

namespace engine {

void DrawQueue::Collect() {
    m_Entries.clear();
    m_Masks.clear();
    m_GroupCount = 0;
    Visit(World::KeptRoot(), {});
    Visit(World::SceneRoot(), {});
    // A stable sort would allocate.
    std::ranges::sort(m_Entries, [](const Entry& a, const Entry& b) {
        // The sequence is unique, so ties keep the order of the walk: parents before children,
        // kept nodes before those of the scene.
        return std::tie(a.state.sorting, a.sequence) < std::tie(b.state.sorting, b.sequence);
    });
}

const DrawQueue::MaskEntry& DrawQueue::MaskAt(int index) const {
    static const MaskEntry kNone;
    return index == DrawState::kNoMask ? kNone : m_Masks[index];
}

void DrawQueue::Add(Visual& visual, const DrawState& state) {
    m_Entries.push_back({&visual, state, static_cast<int>(m_Entries.size())});
}

int DrawQueue::AddMask(Visual& visual, MaskKind kind, int parent) {
    MaskEntry mask{&visual, kind, parent, MaskAt(parent).clip, MaskAt(parent).stencil};
    // An inverse shape shows what lies outside it, so its bounds must not narrow the clip.
    if (kind != MaskKind::InverseShape) {
        const Rect bounds = visual.GetNode().WorldRect();
        mask.clip = mask.clip ? Overlap(*mask.clip, bounds) : bounds;
    }
    if (kind != MaskKind::Rectangle) {
        // The next free bit. Past the eighth there is none, and the mask only clips.
        mask.bit = static_cast<std::uint8_t>(mask.stencil.testedBits + 1);
        // With bits 1 and 2 taken, 3 + 1 gives 4. An inverse shape tests its bit but leaves it 0
        // in `value`, so content appears where the shape is not.
        mask.stencil.testedBits |= mask.bit;
        if (kind == MaskKind::Shape) mask.stencil.value |= mask.bit;
    }
    m_Masks.push_back(mask);
    return static_cast<int>(m_Masks.size()) - 1;
}

void DrawQueue::Visit(const Node& node, DrawState state) {
    if (!node.IsActiveSelf()) return;
    m_Visuals.clear();
    for (const auto& component : node.OwnedComponents()) {
        if (Visual* visual = component->AsVisual()) m_Visuals.push_back(visual);
    }
    // Three full passes: every visual changes the node's state before the first is queued, and
    // what is meant for children comes last.
    for (Visual* visual : m_Visuals) visual->AffectNode(state, *this);
    for (Visual* visual : m_Visuals) {
        if (visual->IsEnabled()) visual->Enqueue(state, *this);
    }
    for (Visual* visual : m_Visuals) {
        if (visual->IsEnabled()) visual->AffectChildren(state, *this);
    }
    // The recursion refills `m_Visuals`, so nothing after this point may rely on it.
    for (const auto& child : node.OwnedChildren()) Visit(*child, state);
}

} // namespace engine

/*
 * Keeps the running layout controllers and arranges them when something has changed. The frame
 * hook checks a mark, the tree's structure version and the sizes that graphics gave last time; if
 * one differs, ArrangeAll sorts the controllers and runs the x pass over all of them, then the y
 * pass. While that runs, NaturalSize records the graphics' answers for the next check.
 */
#include "engine/ui/layout.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/run_state.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/layout_group.hpp"

namespace engine {
namespace {

/// An answer that a graphic gave during layout. Its fields change without notice, so it is asked again each frame.
struct Measurement {
    Ref<Graphic> graphic;
    Axis axis;
    float size = 0;

    // A height is asked for at the node's present width, so a changed width can make a recorded
    // height stale too.
    float Take() const {
        return axis == kAxisX ? graphic->PreferredWidth() : graphic->PreferredHeight(graphic->GetNode().Size().x);
    }
    bool IsStale() const { return graphic && Take() != size; }
};

struct Entry {
    Ref<LayoutController> controller;
    int rank = 0;
};

struct LayoutState {
    /// The running controllers.
    std::vector<Entry> entries;
    std::vector<Measurement> measurements;
    /// Set during the frame's own pass, whose measurements are the ones to watch.
    bool isRecording = false;
    bool isMarked = false;
    std::uint64_t structureVersion = 0;
};

RunState<LayoutState> g_Layout;

// Outer nodes come first, and on one node the fitter before the group: at depth 0 they rank 0 and
// 1, at depth 1 they rank 2 and 3.
int Rank(const LayoutController& controller) {
    int depth = 0;
    for (Ref<Node> node = controller.GetNode().Parent(); node; node = node->Parent()) ++depth;
    return 2 * depth + (controller.SizesOwnNode() ? 0 : 1);
}

template <class Filter>
void ArrangeAll(Filter isIncluded) {
    std::vector<Entry>& entries = g_Layout->entries;
    // Worked out anew on each pass, since a node may have moved to another parent.
    for (Entry& entry : entries) entry.rank = Rank(*entry.controller);
    std::ranges::sort(entries, {}, &Entry::rank);
    for (const Axis axis : {kAxisX, kAxisY}) {
        for (const Entry& entry : entries) {
            if (isIncluded(entry.controller->GetNode())) entry.controller->Arrange(axis);
        }
    }
}

void RebuildIfChanged() {
    LayoutState& layout = *g_Layout;
    if (!layout.isMarked && layout.structureVersion == Node::StructureVersion() &&
        std::ranges::none_of(layout.measurements, &Measurement::IsStale)) {
        return;
    }
    layout.measurements.clear();
    layout.isRecording = true;
    ArrangeAll([](const Node&) { return true; });
    layout.isRecording = layout.isMarked = false;
    // Read after the pass, so that the changes the pass itself made do not set off another.
    layout.structureVersion = Node::StructureVersion();
}

const FrameHook kLayoutHook(FramePhase::Layout, &RebuildIfChanged);

float NaturalSize(const Node& node, Axis axis) {
    if (const auto group = EnabledComponent<LayoutGroup>(node)) return group->Measure(axis);
    Measurement measurement{EnabledComponent<Graphic>(node), axis};
    if (!measurement.graphic) return node.Size()[axis];
    measurement.size = measurement.Take();
    // A pass from RebuildLayoutNow records nothing; the mark it leaves brings on a full pass that
    // refills the list.
    if (g_Layout->isRecording) g_Layout->measurements.push_back(measurement);
    return measurement.size;
}

} // namespace

REGISTER(LayoutElement);
REGISTER(ContentSizeFitter);

void MarkLayoutForRebuild() { g_Layout->isMarked = true; }

void RebuildLayoutNow(const Node& root) {
    ArrangeAll([&](const Node& node) { return &node == &root || node.IsInside(root); });
    MarkLayoutForRebuild();
}

float PreferredSize(const Node& node, Axis axis) {
    const auto element = EnabledComponent<LayoutElement>(node);
    if (!element) return NaturalSize(node, axis);
    float size = element->preferredSize[axis] >= 0 ? element->preferredSize[axis] : NaturalSize(node, axis);
    if (element->maxSize[axis] >= 0) size = std::min(size, element->maxSize[axis]);
    // The minimum is applied last and wins: a natural 150 with a maximum of 120 and a minimum of
    // 130 gives 130.
    return std::max(size, element->minSize[axis]);
}

void SetSizeAlong(Node& node, Axis axis, float size) {
    Vec2 delta = node.SizeDelta();
    const Vec2 parentSize = node.Parent() ? node.Parent()->Size() : Vec2{};
    // The size delta is what the size adds to the span between the anchors. Anchors at 0 and 1 in
    // a parent 300 wide span 300, so a size of 200 needs -100.
    delta[axis] = size - ((node.AnchorMax() - node.AnchorMin()) * parentSize)[axis];
    node.SetSizeDelta(delta);
}

void LayoutController::OnEnable() {
    g_Layout->entries.push_back({this});
    MarkLayoutForRebuild();
}

void LayoutController::OnDisable() {
    std::erase_if(g_Layout->entries, [this](const Entry& entry) { return entry.controller == this; });
    MarkLayoutForRebuild();
}

void ContentSizeFitter::Arrange(Axis axis) {
    if (Fits(axis)) SetSizeAlong(GetNode(), axis, PreferredSize(GetNode(), axis));
}

} // namespace engine

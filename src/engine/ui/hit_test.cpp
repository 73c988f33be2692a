/*
 * Finds the graphic under a point, or those that show on the screen, from one shared draw queue.
 * Each query collects the queue afresh unless a snapshot lives, then goes through its entries,
 * which run from back to front.
 */
#include "engine/ui/hit_test.hpp"

#include "engine/core/run_state.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {

// Kept for its buffers.
RunState<DrawQueue> g_Queue;
// How many snapshots live; while any does, the queue is not collected again.
int g_Snapshots = 0;

void CollectUnlessSnapshot() {
    if (g_Snapshots == 0) g_Queue->Collect();
}

// Tests a turned rectangle exactly, by taking the point into the node's own space.
bool Covers(const Visual& visual, Vec2 worldPoint) {
    const Rect rect = visual.GetNode().LocalRect();
    const Affine& toWorld = visual.GetNode().LocalToWorld();
    // The bounds also rule out a node that is scaled to nothing, whose inverse would put every point inside.
    return BoundsOf(rect, toWorld).Contains(worldPoint) && rect.Contains(toWorld.Inverse().Point(worldPoint));
}

// Climbs the chain of masks until kNoMask. An inverse shape passes the points outside it, the
// other kinds those inside, and every mask on the way must agree.
bool PassesMasks(int index, Vec2 worldPoint) {
    if (index == DrawState::kNoMask) return true;
    const DrawQueue::MaskEntry& mask = g_Queue->MaskAt(index);
    const bool isInverse = mask.kind == DrawQueue::MaskKind::InverseShape;
    return Covers(*mask.visual, worldPoint) != isInverse && PassesMasks(mask.parent, worldPoint);
}

} // namespace

Ref<Graphic> GraphicAt(Vec2 screenPoint) {
    CollectUnlessSnapshot();
    const Vec2 point = Screen::ToWorld(screenPoint);
    const auto entries = g_Queue->Entries();
    // Runs backwards, so the first match is the frontmost.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!entry->state.blocksRaycasts || !Covers(*entry->visual, point)) continue;
        auto* graphic = dynamic_cast<Graphic*>(entry->visual);
        if (graphic && graphic->raycastTarget && PassesMasks(entry->state.mask, point)) return graphic;
    }
    return nullptr;
}

std::vector<Ref<Graphic>> VisibleGraphics() {
    CollectUnlessSnapshot();
    const Rect view = Screen::WorldRect();
    std::vector<Ref<Graphic>> visible;
    for (const DrawQueue::Entry& entry : g_Queue->Entries()) {
        auto* graphic = dynamic_cast<Graphic*>(entry.visual);
        // The inherited and the graphic's own alpha multiply, so either one at 0 rules it out.
        if (!graphic || entry.state.alpha * graphic->color.a <= 0) continue;
        const Rect window = Overlap(view, g_Queue->MaskAt(entry.state.mask).clip.value_or(view));
        const Rect shown = Overlap(window, graphic->GetNode().WorldRect());
        if (shown.Width() > 0 && shown.Height() > 0) visible.emplace_back(graphic);
    }
    return visible;
}

HitTestSnapshot::HitTestSnapshot() {
    // Only the step from 0 to 1 collects; snapshots made while another lives share its draw order.
    if (g_Snapshots++ == 0) g_Queue->Collect();
}

HitTestSnapshot::~HitTestSnapshot() { --g_Snapshots; }

} // namespace engine

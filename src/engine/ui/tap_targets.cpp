/*
 * Finds points where a tap would click a node, by trying places on its graphics and asking
 * ClickTargetAt who would get the click. FindTapPoint first turns away nodes that take no clicks
 * or are not interactable; ReachableTapTargets runs it for the nodes of the click handlers in the
 * world.
 */
#include "engine/ui/tap_targets.hpp"

#include "engine/render/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/hit_test.hpp"

namespace engine {
namespace {

/// The shares of a rectangle's sides that are tried. The outermost find a backdrop around the window that covers it.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

std::optional<Vec2> Probe(const Node& target, const Rect& area) {
    const Rect screen = Screen::WorldRect();
    if (!area.Overlaps(screen)) return std::nullopt;
    // The shares apply to the visible part: a rectangle from -100 to 300 on a screen that starts
    // at 0 is first tried at 150, not at 100.
    const Rect shown{glm::max(area.min, screen.min), glm::min(area.max, screen.max)};
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            // Rounded before the test, so the point returned is exactly the one tested.
            const Vec2 point = glm::round(Screen::FromWorld(shown.At({x, y})));
            if (ClickTargetAt(point) == &target) return point;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Vec2> FindTapPoint(const Node& node) {
    const Ref<Control> control = node.GetComponent<Control>();
    const auto takesClicks = [](const Ref<IPointerClickHandler>& handler) { return handler->TakesClicks(); };
    if (control && !control->IsInteractable()) return std::nullopt;
    if (std::ranges::none_of(node.GetComponents<IPointerClickHandler>(), takesClicks)) return std::nullopt;

    const HitTestSnapshot probes;
    for (const Ref<Graphic>& graphic : node.GetComponentsInChildren<Graphic>()) {
        if (!graphic->raycastTarget) continue;
        if (const auto point = Probe(node, graphic->GetNode().WorldRect())) return point;
    }
    return std::nullopt;
}

std::vector<TapTarget> ReachableTapTargets() {
    std::vector<TapTarget> targets;
    const HitTestSnapshot probes;
    for (const Ref<IPointerClickHandler>& handler : World::FindAll<IPointerClickHandler>()) {
        Node& node = handler.As<Component>()->GetNode();
        // A node with several handlers is listed once, provided that they follow one another.
        if (!targets.empty() && targets.back().node == &node) continue;
        if (const auto point = FindTapPoint(node)) targets.push_back({node, *point});
    }
    return targets;
}

} // namespace engine

#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"

// Where a player could tap, for tools and tests that play through the real input.

namespace engine {

struct TapTarget {
    Ref<Node> node;
    /// In screen pixels from the lower left corner.
    Vec2 point;
};

/// A screen point, the centre if possible, at which a tap clicks this node. There is none when the node takes no
/// clicks, or is covered, clipped, off the screen or not interactable.
std::optional<Vec2> FindTapPoint(const Node& node);

/// Every node that has such a point, in scene order.
std::vector<TapTarget> ReachableTapTargets();

} // namespace engine

#pragma once

#include <compare>
#include <string_view>

#include "engine/render/draw_list.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class DrawQueue;
class Visual;

/// From back to front. Within a layer a higher sorting order is in front, and equal orders go by scene order.
enum class SortingLayer { Background, Default, Game, GameOverlay, UI, UIOverlay, Curtain };
DESCRIBE_ENUM(SortingLayer, Background, Default, Game, GameOverlay, UI, UIOverlay, Curtain)

/// Where something is drawn among the rest; what compares greater is in front.
struct SortKey {
    bool overlay = false;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// Counts sprites and canvases in scene order, and so keeps the content of one canvas together.
    int group = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// What a node gets from the canvases, groups and masks above it.
struct DrawState {
    enum class CanvasStatus { None, Shown, Hidden };
    static constexpr int kNoMask = -1;

    CanvasStatus canvas = CanvasStatus::None;
    SortKey sorting;
    float alpha = 1;
    bool blocksRaycasts = true;
    /// The innermost mask, as an index into the queue's masks.
    int mask = kNoMask;
    /// A graphic that only lends its shape to a mask.
    const Visual* hiddenVisual = nullptr;
};

/// A component that takes part in drawing. As the scene is walked, the visuals of each active node go through three
/// steps together, so their order on the node does not matter.
class Visual : public Component {
public:
    /// Changes the state of this node and all below it. Called even while the component is disabled.
    virtual void AffectNode(DrawState&, DrawQueue&) {}
    /// Queues what the component draws.
    virtual void Enqueue(const DrawState&, DrawQueue&) {}
    /// Changes the state of the nodes below.
    virtual void AffectChildren(DrawState&, DrawQueue&) {}

    /// Draws what was queued, when its turn has come.
    virtual void Draw(DrawList&, float /*alpha*/) {}

    Visual* AsVisual() final { return this; }

    DESCRIBE(Visual, (Component))
};

/// A visual with its own place in the drawing order.
class Renderer : public Visual {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    void Enqueue(const DrawState& state, DrawQueue& queue) override;

    DESCRIBE(Renderer, (Visual), sortingLayer, sortingOrder)
};

} // namespace engine

#pragma once

#include "engine/render/visual.hpp"

namespace engine {

enum class RenderMode {
    /// Covers the camera's view, and is sorted among the sprites.
    Camera,
    /// The same, but drawn in front of every sorting layer.
    Overlay,
    /// Stays where its node is, like a sprite.
    World,
};
DESCRIBE_ENUM(RenderMode, Camera, Overlay, World)

/// The root of a piece of interface: graphics are drawn, in scene order, only under an enabled canvas. Every canvas
/// lives in the world, so a graphic's world position can be given to a sprite and the other way round.
///
/// A canvas under another ignores its render mode, and matters only if it overrides the sorting.
class Canvas : public Visual {
public:
    /// The height of the screen in canvas units.
    static constexpr float kHeight = 1080;

    RenderMode renderMode = RenderMode::Camera;
    SortingLayer sortingLayer = SortingLayer::UI;
    int sortingOrder = 0;
    /// Gives a nested canvas its own layer and order, and frees it from the masks above it.
    bool overrideSorting = false;

    /// Whether no canvas is above it.
    bool IsRoot() const;
    /// The canvas whose layer and order really apply: this one, or one above it.
    const Canvas& SortingCanvas() const;

    /// Moves, sizes and scales a root canvas to cover the camera's view. It does so by itself each frame; call this
    /// to read world positions right after changing the camera.
    void FitToScreen();

    void AffectNode(DrawState& state, DrawQueue& queue) override;

    DESCRIBE(Canvas, (Visual), renderMode, sortingLayer, sortingOrder, overrideSorting)

protected:
    void OnEnable() override { FitToScreen(); }
    void Update() override { FitToScreen(); }

private:
    Ref<Canvas> Outer() const;
};

} // namespace engine

/*
 * Fits root canvases to the camera's view and writes canvas state into the draw state. AffectNode
 * opens a new sorting group for a root or an overriding canvas; other nested canvases keep the
 * sorting and mask they were given.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/reflection.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/render/screen.hpp"

namespace engine {

REGISTER(Canvas);

bool Canvas::IsRoot() const { return !Outer(); }

const Canvas& Canvas::SortingCanvas() const { return overrideSorting || IsRoot() ? *this : Outer()->SortingCanvas(); }

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::World || !IsRoot()) return;
    const Rect view = Screen::WorldRect();
    Node& node = GetNode();
    node.SetSize({kHeight * Screen::Aspect(), kHeight});
    // Dividing by the parent's scale cancels it: a view 10 units high gives a world scale of 10 /
    // 1080.
    node.SetLocalScale(view.Height() / kHeight / node.Parent()->WorldScale());
    node.SetPosition(view.At(node.Pivot()));
}

void Canvas::AffectNode(DrawState& state, DrawQueue& queue) {
    using enum DrawState::CanvasStatus;
    const bool isRoot = state.canvas == None;
    if (isRoot) FitToScreen();
    if (isRoot || overrideSorting) {
        // Read before NewGroup replaces the sorting, so that a nested canvas keeps the overlay
        // choice from above.
        const bool overlay = isRoot ? renderMode == RenderMode::Overlay : state.sorting.overlay;
        state.sorting = queue.NewGroup(sortingLayer, sortingOrder);
        state.sorting.overlay = overlay;
        state.mask = DrawState::kNoMask;
    }
    // Under a hidden canvas even an enabled one stays hidden.
    state.canvas = IsEnabled() && state.canvas != Hidden ? Shown : Hidden;
}

Ref<Canvas> Canvas::Outer() const {
    const Ref<Node> parent = GetNode().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

} // namespace engine

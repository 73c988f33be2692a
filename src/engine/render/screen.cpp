/*
 * Holds the picture's size and converts points between pixels, viewport and world. The conversions
 * ask for the main camera's rectangle on each call, so a result holds only until the camera or the
 * size changes.
 */
#include "engine/render/screen.hpp"

#include "engine/core/run_state.hpp"
#include "engine/render/camera.hpp"

namespace engine::Screen {
namespace {

struct State {
    Vec2 size{1280, 720};
};

RunState<State> g_State;

} // namespace

Vec2 Size() { return g_State->size; }

float Aspect() { return Size().x / Size().y; }

// At least 1 each way, since Aspect and ToWorld divide by the size.
void SetSize(Vec2 pixels) { g_State->size = glm::max(pixels, 1.0f); }

Rect FitPicture(Vec2 window, float aspect) {
    // A window of 1000 by 1000 with aspect 2 gives a picture of 1000 by 500 with its corner at (0,
    // 250).
    const Vec2 size = glm::round(Vec2{std::min(window.x, window.y * aspect), std::min(window.y, window.x / aspect)});
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}

Rect FitPicture(Vec2 window) {
    return FitPicture(window, std::clamp(window.x / window.y, kNarrowestAspect, kWidestAspect));
}

Rect WorldRect() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->WorldRect() : Rect::FromCenter({}, Vec2{Aspect(), 1} * (2 * Camera::kDefaultSize));
}

Vec2 ToWorld(Vec2 screenPoint) { return ViewportToWorld(screenPoint / Size()); }

Vec2 FromWorld(Vec2 worldPoint) { return WorldToViewport(worldPoint) * Size(); }

Vec2 ViewportToWorld(Vec2 viewportPoint) { return WorldRect().At(viewportPoint); }

Vec2 WorldToViewport(Vec2 worldPoint) {
    const Rect view = WorldRect();
    return (worldPoint - view.min) / view.Size();
}

} // namespace engine::Screen

#include "engine/render/camera.hpp"

#include "engine/core/reflection.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/world.hpp"

namespace engine {

REGISTER(Camera);

Ref<Camera> Camera::Main() {
    // Searched for, not announced: components that wake before the camera already need it.
    static Ref<Camera> camera;
    if (!camera || !camera->IsActiveAndEnabled()) camera = World::Find<Camera>();
    return camera && camera->IsEnabled() ? camera : nullptr;
}

Rect Camera::WorldRect() const {
    return Rect::FromCenter(GetNode().Position(), Vec2{Screen::Aspect(), 1} * (2 * orthographicSize));
}

} // namespace engine

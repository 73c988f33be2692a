#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Says which part of the world fills the screen: an upright rectangle around its node. To convert points between the
/// screen and the world, see screen.hpp.
class Camera : public Component {
public:
    static constexpr float kDefaultSize = 5;

    /// Half of the height that it sees, in world units.
    float orthographicSize = kDefaultSize;
    Color backgroundColor{0.98f, 0.92f, 0.82f};

    /// The camera in use: a scene has one. Empty when none is active.
    static Ref<Camera> Main();

    Rect WorldRect() const;

    DESCRIBE(Camera, (Component), orthographicSize, backgroundColor)
};

} // namespace engine

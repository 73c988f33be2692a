#pragma once

#include "engine/core/math.hpp"

/// The picture that the player sees. Screen points are pixels from its lower left corner; viewport points run from
/// (0, 0) there to (1, 1). Without a camera the screen shows the world as a new camera at the origin would.
namespace engine::Screen {

Vec2 Size();
/// Width over height.
float Aspect();
/// For the window, or whatever stands in for it.
void SetSize(Vec2 pixels);

/// The shapes, width over height, that the game is laid out for: from 4:3 to 21:9.
inline constexpr float kNarrowestAspect = 4.0f / 3;
inline constexpr float kWidestAspect = 2.4f;
/// Where the picture stands in a window of that many pixels: of that shape, as large as fits, in the middle, with bars
/// beside it or above and below it. Whole pixels, from the window's lower left corner.
Rect FitPicture(Vec2 window, float aspect);
/// The same for the window's own shape brought within the game's.
Rect FitPicture(Vec2 window);

/// The part of the world that fills the screen.
Rect WorldRect();

Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);
Vec2 ViewportToWorld(Vec2 viewportPoint);
Vec2 WorldToViewport(Vec2 worldPoint);

} // namespace engine::Screen

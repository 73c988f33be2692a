#pragma once

#include <vector>

#include "engine/ui/graphic.hpp"

namespace engine {

/// The frontmost graphic that catches the pointer at a screen point; empty when there is none.
Ref<Graphic> GraphicAt(Vec2 screenPoint);

/// The graphics that show, from back to front: not transparent, not off the screen and not clipped away. What is drawn
/// over them is not considered.
std::vector<Ref<Graphic>> VisibleGraphics();

} // namespace engine

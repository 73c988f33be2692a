#pragma once

#include <vector>

#include "engine/ui/graphic.hpp"

namespace engine {

/// The frontmost graphic that catches the pointer at a screen point; empty when there is none.
Ref<Graphic> GraphicAt(Vec2 screenPoint);

/// The graphics that show, from back to front: not transparent, not off the screen and not clipped away. What is drawn
/// over them is not considered.
std::vector<Ref<Graphic>> VisibleGraphics();

/// While one lives, hit tests reuse the draw order taken when the first was made, instead of walking the whole scene
/// for each point: for many tests of a scene that does not change meanwhile.
class HitTestSnapshot {
public:
    HitTestSnapshot();
    ~HitTestSnapshot();
    HitTestSnapshot(const HitTestSnapshot&) = delete;
    HitTestSnapshot& operator=(const HitTestSnapshot&) = delete;
};

} // namespace engine

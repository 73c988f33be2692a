#pragma once

#include "engine/drawing_fixture.hpp"
#include "engine/input/input.hpp"

namespace engine {

/// A world with a player's finger in it. Points are canvas units from the middle of the screen.
class PointerTest : public DrawingTest {
protected:
    static void MoveTo(Vec2 point) {
        Input::MovePointer(OnScreen(point));
        Frames(1);
    }
    static void Press(Vec2 point) {
        Input::MovePointer(OnScreen(point));
        Input::PressPointer();
        Frames(1);
    }
    static void Release() {
        Input::ReleasePointer();
        Frames(1);
    }
    static void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    /// Takes ten frames, and leaves the pointer held.
    static void Drag(Vec2 from, Vec2 to) {
        Press(from);
        for (int step = 1; step <= 10; ++step) MoveTo(Lerp(from, to, step / 10.0f));
    }

    /// Builds the nodes under a canvas and lets them settle.
    void Show(std::string_view nodes) {
        root = BuildCanvas(nodes);
        Frames(1);
    }
    template <class T>
    Ref<T> Get(std::string_view path) const {
        return root->Find(path)->GetComponent<T>();
    }

    Ref<Node> root;
};

} // namespace engine

#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, LeftControl, Z, X, Space };

/// The pointer (a finger, or the mouse with its left button), the keys and typed text as they stand in this frame.
/// Positions are screen pixels from the lower left corner.
///
/// What the platform reports is queued, and a frame takes the queue up to its first press or release. So a tap that is
/// quicker than a frame is still seen as a press in one frame and a release in the next, each at its own position.
class Input {
public:
    // The pointer. "Was" is true for the one frame in which it happened.
    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    /// Notches that the mouse wheel turned in this frame; positive is away from the player.
    static float WheelDelta();

    // The keyboard. Within a frame, the text was typed before the key was pressed.
    static bool WasPressed(Key key);
    /// True from the frame of the press until the release, however short the press was.
    static bool IsBackHeld();
    /// True from the frame of the press until the release.
    static bool IsHeld(Key key);
    static const std::string& TypedText();

    // Reports from the window, or from whatever stands in for the player.
    static void MovePointer(Vec2 position);
    static void PressPointer();
    static void ReleasePointer();
    static void TurnWheel(float notches);
    static void PressKey(Key key);
    static void SetBackHeld(bool isHeld);
    static void SetHeld(Key key, bool isHeld);
    static void Type(std::string_view text);

    /// Takes this frame's share of the reports. The frame loop calls it.
    static void Poll();
    /// Whether reports are still waiting for a frame.
    static bool HasPending();
};

} // namespace engine

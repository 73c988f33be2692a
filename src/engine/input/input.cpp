/*
 * Queues what the platform reports and hands it to frames one report at a time. The reporting
 * methods write into the newest open report, Poll moves the oldest one into the current frame, and
 * the queries read that frame. The held states of keys bypass the queue and change at once.
 */
#include "engine/input/input.hpp"

#include <bitset>
#include <deque>
#include <optional>

#include "engine/core/run_state.hpp"

namespace engine {
namespace {

/// All that one frame learns.
struct Report {
    enum class Edge { None, Press, Release };

    std::optional<Vec2> position;
    float wheel = 0;
    std::string text;
    Edge edge = Edge::None;
    std::optional<Key> key;
};

struct State {
    std::deque<Report> pending;
    Report frame;
    Vec2 position{-1, -1};
    bool held = false;
    bool isBackHeld = false;
    std::bitset<32> heldKeys;
};

RunState<State> g_State;

/// The newest report, or a fresh one when that has been closed by a press or a release.
Report& OpenReport() {
    std::deque<Report>& pending = g_State->pending;
    // Whatever follows a press, release or key goes into a new report. Move, press, move, release
    // thus makes two reports, and the second move cannot shift the place of the press.
    if (pending.empty() || pending.back().edge != Report::Edge::None || pending.back().key) pending.emplace_back();
    return pending.back();
}

} // namespace

Vec2 Input::PointerPosition() { return g_State->position; }
bool Input::IsPointerHeld() { return g_State->held; }
bool Input::WasPointerPressed() { return g_State->frame.edge == Report::Edge::Press; }
bool Input::WasPointerReleased() { return g_State->frame.edge == Report::Edge::Release; }
float Input::WheelDelta() { return g_State->frame.wheel; }
bool Input::WasPressed(Key key) { return g_State->frame.key == key; }
bool Input::IsBackHeld() { return g_State->isBackHeld || WasPressed(Key::Back); }
// The second test catches a key that was let go before its press reached a frame, when its bit is
// already clear.
bool Input::IsHeld(Key key) { return g_State->heldKeys.test(static_cast<std::size_t>(key)) || WasPressed(key); }
const std::string& Input::TypedText() { return g_State->frame.text; }

void Input::MovePointer(Vec2 position) { OpenReport().position = position; }
void Input::PressPointer() { OpenReport().edge = Report::Edge::Press; }
void Input::ReleasePointer() { OpenReport().edge = Report::Edge::Release; }
void Input::TurnWheel(float notches) { OpenReport().wheel += notches; }
void Input::PressKey(Key key) { OpenReport().key = key; }
void Input::SetBackHeld(bool isHeld) { g_State->isBackHeld = isHeld; }
void Input::SetHeld(Key key, bool isHeld) { g_State->heldKeys.set(static_cast<std::size_t>(key), isHeld); }
void Input::Type(std::string_view text) { OpenReport().text += text; }

void Input::Poll() {
    State& state = *g_State;
    // Cleared even when nothing is queued, so that a press, the wheel and the text last for one
    // frame.
    state.frame = {};
    if (state.pending.empty()) return;
    state.frame = std::move(state.pending.front());
    state.pending.pop_front();
    // A report without a movement keeps the last known position.
    state.position = state.frame.position.value_or(state.position);

    // A window can be sent the release of a press that began elsewhere, which must not pass for a tap.
    if (WasPointerReleased() && !state.held) state.frame.edge = Report::Edge::None;
    // Runs after the stray release is dropped; a press sets the state and a release clears it.
    if (state.frame.edge != Report::Edge::None) state.held = WasPointerPressed();
}

bool Input::HasPending() { return !g_State->pending.empty(); }

} // namespace engine

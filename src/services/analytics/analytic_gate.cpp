/*
 * Decides for each analytics service whether a call runs, is held or is dropped. Each gate begins
 * waiting and leaves that state once, for open or closed; after that, Open and Close return
 * without effect. Send only reads the state, and a closed gate neither keeps nor counts a call.
 */
#include "services/analytics/analytic_gate.hpp"

#include <array>

namespace qb::AnalyticGate {
namespace {

enum class GateState { Waiting, Open, Closed };

struct Gate {
    GateState state = GateState::Waiting;
    std::vector<std::function<void()>> held;
    std::size_t overflow = 0;
};

RunState<std::array<Gate, 4>> g_Gates;

// The enum's value is the index, so the array needs one gate for each AnalyticType; `at` throws
// beyond its end.
Gate& GateOf(AnalyticType service) { return g_Gates->at(static_cast<std::size_t>(service)); }

} // namespace

void Send(AnalyticType service, std::function<void()> send) {
    Gate& gate = GateOf(service);
    if (gate.state == GateState::Open) {
        send();
    } else if (gate.state == GateState::Waiting && gate.held.size() < kMaxHeld) {
        gate.held.push_back(std::move(send));
    } else if (gate.state == GateState::Waiting) {
        // Of 1003 calls that come while waiting, the first 1000 are held and 3 are only counted
        // for the warning.
        ++gate.overflow;
    }
}

void Open(AnalyticType service) {
    Gate& gate = GateOf(service);
    if (gate.state != GateState::Waiting) return;
    gate.state = GateState::Open;
    // What a held call sends goes straight out: the gate is open already.
    for (const auto& send : std::exchange(gate.held, {})) RunIsolated(send);
    if (gate.overflow > 0) {
        Log::Warning("Analytics >>> {} lost {} events that came before it started", EnumName(service), gate.overflow);
    }
}

void Close(AnalyticType service) {
    Gate& gate = GateOf(service);
    if (gate.state != GateState::Waiting) return;
    gate.state = GateState::Closed;
    const std::size_t lost = gate.held.size() + gate.overflow;
    gate.held.clear();
    if (lost > 0) Log::Warning("Analytics >>> {} lost {} events that came before it failed", EnumName(service), lost);
}

bool IsOpen(AnalyticType service) { return GateOf(service).state == GateState::Open; }

} // namespace qb::AnalyticGate

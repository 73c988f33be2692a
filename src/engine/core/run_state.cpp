#include "engine/core/run_state.hpp"

#include <vector>

namespace engine {
namespace {

struct LiveState {
    void* state;
    void (*reset)(void*);
};

std::vector<LiveState>& LiveStates() {
    static std::vector<LiveState> states;
    return states;
}

} // namespace

void detail::AtRunEnd(void* state, void (*reset)(void*)) { LiveStates().push_back({state, reset}); }

void ResetRunState() {
    // A destructor may bring another state back to life; it joins the list and goes in its turn.
    while (!LiveStates().empty()) {
        const LiveState newest = LiveStates().back();
        LiveStates().pop_back();
        newest.reset(newest.state);
    }
}

} // namespace engine

#pragma once

#include "engine/net/http.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

/// Waits for the transfer, reporting a figure in every frame and 1 at the end. While the transfer shows no progress of
/// its own the figure creeps on, so as to reach 1 at the time-out. A routine that is stopped first aborts the transfer.
Routine FollowTransfer(std::shared_ptr<HttpRequest> request, Callback<float> onProgress);

} // namespace engine

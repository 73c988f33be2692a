#include "engine/net/follow_transfer.hpp"

namespace engine {

Routine FollowTransfer(std::shared_ptr<HttpRequest> request, Callback<float> onProgress) {
    const auto step = static_cast<float>(1 / (60 * request->Timeout()));
    for (float estimate = 0; !request->IsDone();) {
        const float actual = request->Progress();
        estimate = actual >= 0.001f && estimate < actual ? actual : estimate + step;
        onProgress(estimate);
        co_await NextFrame{};
    }
    onProgress(1);
}

} // namespace engine

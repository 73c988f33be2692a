#include "engine/net/follow_transfer.hpp"

namespace engine {

namespace {

/// Ends a transfer that is not done by the time that nobody follows it any more.
struct Abandon {
    ~Abandon() {
        if (!request->IsDone()) request->Abort();
    }
    const std::shared_ptr<HttpRequest>& request;
};

} // namespace

Routine FollowTransfer(std::shared_ptr<HttpRequest> request, Callback<float> onProgress) {
    // A routine that is stopped, or ends with its scene, takes its transfer with it.
    const Abandon abandon{request};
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

// The bundles' way to the network, through the web manager and its window.

#include "content/bundles/bundle_network.hpp"
#include "services/testing/testing_flags.hpp"
#include "services/web/no_internet_controller.hpp"
#include "services/web/web_manager.hpp"

namespace qb {
namespace {

class WebBundleNetwork final : public IBundleNetwork {
    Routine Request(std::string url, Callback<float> onProgress, ReplyCallback<Value> onReply) override {
        return WebManager::RequestRoutine<Value>(std::move(url), std::move(onProgress), std::move(onReply));
    }

    void HoldTheStart() override { WebManager::ShowNoInternetWindowWithRestartAndBlockingStartButton(); }

    // Without a controller in the scene nothing is shown and the retry is dropped.
    void TellNoInternet(Callback<> onRetry) override {
        if (const auto noInternet = NoInternetController::Instance())
            noInternet->ShowNoInternetWindow(std::move(onRetry));
    }

    // The flag is stored apart from the unlock, so locking developer mode stops the use of the
    // test directory while the flag keeps its value.
    bool UsesTestingDirectory() const override {
        return TestingFlags::IsUnlocked() && TestingFlags::GetValue(TestingFlags::kTestingDirectory);
    }
};

WebBundleNetwork g_BundleNetwork;
// Initializing this constant registers the network before it is asked for by name. It must stay
// below `g_BundleNetwork`, since globals of one file are constructed in order.
[[maybe_unused]] const bool kBundleNetworkUsed = (IBundleNetwork::Use(g_BundleNetwork), true);

} // namespace
} // namespace qb

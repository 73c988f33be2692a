/*
 * Opens the no-connection window and arms its single button, leaving a window that is still
 * appearing as it is.
 */
#include "services/web/no_internet_controller.hpp"

#include "services/web/no_internet_window.hpp"

namespace qb {

REGISTER(NoInternetController, Stage{Phase3, 40, kAnalyticProxy}, Stage{PhaseM2, 230});

void NoInternetController::Preload() {
    Controller::Preload();
    Log::Info("NoInternetController preloaded");
}

void NoInternetController::ShowNoInternetWindow(Callback<> onRetry) {
    Log::Info("No internet");
    if (window->IsShowing()) return;
    window->Show();
    // An empty callback tests as false and gives "ok".
    onRetry ? window->SetOnRetry(std::move(onRetry)) : window->SetOk();
}

} // namespace qb

#pragma once

#include "engine/device/device.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

class NoInternetWindow;

/// Knows whether the device is online, and tells the player when it is not. The board scene has no instance.
class NoInternetController : public Controller<NoInternetController> {
public:
    static bool HasInternet() { return Device::IsOnline(); }
    static bool NoInternet() { return !HasInternet(); }

    /// With a callback the window's button is "retry" and runs it; without one it is "ok". While the window is still
    /// appearing a further call is ignored; after that it replaces the callback.
    void ShowNoInternetWindow(Callback<> onRetry = {});

private:
    void Preload() override;

    Ref<NoInternetWindow> window;

    DESCRIBE(NoInternetController, (), window)
};

} // namespace qb

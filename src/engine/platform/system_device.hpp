#pragma once

#include "engine/device/device.hpp"

namespace engine {

/// The services of a Linux desktop. It has nothing to vibrate with.
class SystemDevice : public IDeviceServices {
public:
    std::string Name() const override;
    std::string OperatingSystem() const override;
    std::string Language() const override;
    /// Reachable while any interface but the loopback is up.
    NetworkReachability Reachability() const override;
    std::string Address(IpVersion version) const override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void Vibrate(int) override {}
    void KeepScreenOn(bool on) override;
    bool OpenUrl(const std::string& url) override;
};

} // namespace engine

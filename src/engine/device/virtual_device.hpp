#pragma once

#include <string>
#include <vector>

#include "engine/device/device.hpp"

namespace engine {

/// A device that is the same on every machine and only takes note of what it is asked to do.
class VirtualDevice : public IDeviceServices {
public:
    std::string Name() const override { return "Virtual device"; }
    std::string OperatingSystem() const override { return "Virtual 1.0"; }
    std::string Language() const override { return language; }
    NetworkReachability Reachability() const override { return reachability; }
    std::string Address(IpVersion) const override { return {}; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void KeepScreenOn(bool) override {}
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }

    std::string language = "en";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string clipboard;
    std::vector<int> vibrations;
    std::vector<std::string> openedUrls;
};

} // namespace engine

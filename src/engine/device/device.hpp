#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/describe.hpp"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
DESCRIBE_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

enum class IpVersion { V4, V6 };

/// What the machine does for the game. The real one is `SystemDevice`; a game without a window has a `VirtualDevice`.
class IDeviceServices {
public:
    virtual ~IDeviceServices() = default;

    virtual std::string Name() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string Language() const = 0;
    virtual NetworkReachability Reachability() const = 0;
    virtual std::string Address(IpVersion version) const = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void Vibrate(int milliseconds) = 0;
    virtual void KeepScreenOn(bool on) = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
};

/// Answers that the settings give in place of the device's own.
struct DeviceOverrides {
    std::string appVersion;
    std::string uniqueId;
    std::string language;
    std::optional<NetworkReachability> reachability;
};

/// The device that the game runs on.
namespace Device {

/// Chooses the services for this run; until then a `VirtualDevice` answers.
void Use(std::shared_ptr<IDeviceServices> services, DeviceOverrides overrides = {});

/// Three numbers, such as "1.7.0".
std::string AppVersion();
/// 32 random hexadecimal digits, made at first use and kept in the data folder.
std::string UniqueId();
std::string Name();
/// The family ("Linux"), and the family with its version.
std::string OperatingSystemFamily();
std::string OperatingSystem();
/// The user's language as a lower-case ISO 639 code, such as "ru"; empty when unknown.
std::string Language();
NetworkReachability Reachability();
inline bool IsOnline() { return Reachability() != NetworkReachability::NotReachable; }
/// The first such address of the network interfaces; empty when there is none.
std::string Address(IpVersion version);

std::string Clipboard();
void SetClipboard(std::string_view text);
void Vibrate(int milliseconds);
void KeepScreenOn(bool on);
/// Hands an http, https or mailto link to the system. Anything else is refused with a warning.
bool OpenUrl(std::string_view url);

/// The frames a second that the real-time loop aims at.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace Device
} // namespace engine

/*
 * Answers questions about the machine by forwarding them to one services object, with non-empty
 * settings taking precedence for version, id, language and reachability. Everything hangs on one
 * shared state that starts with a VirtualDevice, so calls made before Use get the virtual answers.
 * The unique id alone involves the data folder: it is loaded or made at the first request, then
 * kept among the overrides.
 */
#include "engine/device/device.hpp"

#include <random>

#include "engine/core/log.hpp"
#include "engine/core/run_state.hpp"
#include "engine/device/virtual_device.hpp"
#include "engine/storage/folder.hpp"

namespace engine::Device {
namespace {

constexpr std::string_view kIdFile = "device-id";
constexpr std::size_t kIdDigits = 32;
constexpr int kDefaultFrameRate = 60;

struct State {
    std::shared_ptr<IDeviceServices> services = std::make_shared<VirtualDevice>();
    DeviceOverrides answers;
    int frameRate = kDefaultFrameRate;
};

RunState<State> g_State;

std::string ReadId() {
    try {
        return DataFolder().Read(kIdFile).value_or("");
    } catch (const std::exception& failure) {
        Log::Error("The device id cannot be read: {}", failure.what());
        DataFolder().SetAside(kIdFile);
        // An empty id fails the length test in LoadOrMakeId, so an unreadable file leads to a new
        // id.
        return {};
    }
}

std::string LoadOrMakeId() {
    std::string id = ReadId();
    // Only the exact stored form is accepted: a trailing line break makes 33 characters, and the
    // id is made anew.
    if (id.size() == kIdDigits && id.find_first_not_of("0123456789abcdef") == id.npos) return id;
    std::random_device random;
    // Each number is padded to eight digits, 0x2a becoming 0000002a, so four of them give the 32
    // that the check above expects.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    try {
        DataFolder().Write(kIdFile, id);
    } catch (const std::exception& error) {
        // The id still serves this run; the next one finds no valid file and makes another.
        Log::Error("The device id was not stored: {}", error.what());
    }
    return id;
}

} // namespace

void Use(std::shared_ptr<IDeviceServices> services, DeviceOverrides overrides) {
    g_State->services = std::move(services);
    g_State->answers = std::move(overrides);
}

std::string AppVersion() {
    return g_State->answers.appVersion.empty() ? QUILLBROOK_VERSION : g_State->answers.appVersion;
}

std::string UniqueId() {
    // A reference, so that the id is kept in the state and later calls skip the file.
    std::string& id = g_State->answers.uniqueId;
    if (id.empty()) id = LoadOrMakeId();
    return id;
}

std::string Name() { return g_State->services->Name(); }

std::string OperatingSystemFamily() {
    const std::string system = OperatingSystem();
    // Without a space, find gives npos and the whole name is returned; "Virtual 1.0" gives
    // "Virtual".
    return system.substr(0, system.find(' '));
}

std::string OperatingSystem() { return g_State->services->OperatingSystem(); }

std::string Language() {
    return g_State->answers.language.empty() ? g_State->services->Language() : g_State->answers.language;
}

NetworkReachability Reachability() {
    return g_State->answers.reachability ? *g_State->answers.reachability : g_State->services->Reachability();
}

std::string Address(IpVersion version) { return g_State->services->Address(version); }

std::string Clipboard() { return g_State->services->Clipboard(); }

void SetClipboard(std::string_view text) { g_State->services->SetClipboard(std::string(text)); }

void Vibrate(int milliseconds) { g_State->services->Vibrate(milliseconds); }

void KeepScreenOn(bool on) { g_State->services->KeepScreenOn(on); }

bool OpenUrl(std::string_view url) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) {
        return g_State->services->OpenUrl(std::string(url));
    }
    Log::Warning("\"{}\" is not a link that the game opens", url);
    return false;
}

int TargetFrameRate() { return g_State->frameRate; }

void SetTargetFrameRate(int framesPerSecond) {
    g_State->frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

} // namespace engine::Device

#include "engine/platform/system_device.hpp"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

struct SdlFree {
    void operator()(void* memory) const { SDL_free(memory); }
};

template <class T>
using SdlMemory = std::unique_ptr<T, SdlFree>;

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

std::string SystemDevice::Name() const { return SystemNames().nodename; }

std::string SystemDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

std::string SystemDevice::Language() const {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "";
}

NetworkReachability SystemDevice::Reachability() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    bool isUp = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        isUp |= (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    }
    freeifaddrs(interfaces);
    return isUp ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::string SystemDevice::Clipboard() const {
    const SdlMemory<char> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SystemDevice::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void SystemDevice::KeepScreenOn(bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool SystemDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("The link was not opened: {}", SDL_GetError());
    return false;
}

} // namespace engine

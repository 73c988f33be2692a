/*
 * Answers questions about the machine through POSIX calls and SDL, asking the system anew each
 * time. Memory that SDL or `getifaddrs` allocates is held by a `unique_ptr` with the matching
 * release function, so the early returns free it too.
 */
#include "engine/platform/system_device.hpp"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/utsname.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// SDL's memory has to go back through `SDL_free`, as SDL may use an allocator of its own.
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

/// A linked list; null when the system cannot tell.
std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> NetworkInterfaces() {
    ifaddrs* first = nullptr;
    return {getifaddrs(&first) == 0 ? first : nullptr, freeifaddrs};
}

} // namespace

std::string SystemDevice::Name() const { return SystemNames().nodename; }

std::string SystemDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

std::string SystemDevice::Language() const {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales());
    // SDL lists the locales by preference, so the first entry is the user's first choice. Only its
    // language is taken, without the country; no list gives an empty string.
    return locales && locales->language ? locales->language : "";
}

NetworkReachability SystemDevice::Reachability() const {
    const auto interfaces = NetworkInterfaces();
    bool isUp = false;
    for (const ifaddrs* entry = interfaces.get(); entry; entry = entry->ifa_next) {
        // Masks three flags but compares with two, which asks in one test for up, running and not
        // loopback.
        isUp |= (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    }
    return isUp ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::string SystemDevice::Address(IpVersion version) const {
    const int family = version == IpVersion::V4 ? AF_INET : AF_INET6;
    // `getnameinfo` wants the size that belongs to the address family.
    const socklen_t size = version == IpVersion::V4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    const auto interfaces = NetworkInterfaces();
    for (const ifaddrs* entry = interfaces.get(); entry; entry = entry->ifa_next) {
        // An interface without an address has a null pointer here.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != family) continue;
        char text[NI_MAXHOST];
        // `NI_NUMERICHOST` gives the address in digits, without a name lookup that could block. If
        // it fails, the next entry is tried.
        if (getnameinfo(entry->ifa_addr, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) return text;
    }
    return {};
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

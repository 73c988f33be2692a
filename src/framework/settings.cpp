#include "framework/settings.hpp"

#include "engine/core/parse.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/run_state.hpp"

namespace qb {
namespace {

RunState<Settings> g_Settings;

/// A server's address is some tens of characters, and a whole address with its path under a few hundred; servers and
/// browsers commonly refuse those beyond about 2,000. Every request names its address in the log.
constexpr std::size_t kLongestAddress = 2048;

void CheckLength(std::string_view address, std::string_view name) {
    if (address.size() > kLongestAddress) throw Error("\"{}\" is longer than {} bytes", name, kLongestAddress);
}

void CheckAddress(std::string_view address, std::string_view name) {
    CheckLength(address, name);
    if (!address.empty() && !address.starts_with("http://") && !address.starts_with("https://")) {
        throw Error("\"{}\" must begin with http:// or https://", name);
    }
}

/// People write hosts with and without the final slash.
void NormalizeHost(std::string& host, std::string_view name, std::string_view ending) {
    if (host.empty()) return;
    CheckAddress(host, name);
    host.replace(host.find_last_not_of('/') + 1, host.npos, ending);
}

void CheckVersion(std::string_view version) {
    const bool isValid = version.find_first_not_of("0123456789.") == version.npos &&
                         std::ranges::count(version, '.') == 2 && SplitTrimmed(version, '.').size() == 3;
    if (!version.empty() && !isValid) throw Error("\"appVersion\" must be three numbers, such as 1.7.0");
}

} // namespace

Settings& Settings::Current() { return *g_Settings; }

Settings Settings::FromJson(std::string_view text) {
    const Value json = ParseJson(text);
    for (const auto& [name, value] : json.AsObject()) {
        if (!DescriptionOf<Settings>().FindField(name, false)) throw Error("there is no setting \"{}\"", name);
    }
    auto settings = FromValue<Settings>(json);
    NormalizeHost(settings.contentHost, "contentHost", "/");
    NormalizeHost(settings.saveHost, "saveHost", "");
    NormalizeHost(settings.logHost, "logHost", "");
    CheckAddress(settings.liveOpsUrl, "liveOpsUrl");
    CheckLength(settings.storeUrl, "storeUrl");
    CheckLength(settings.supportMail, "supportMail");
    for (const auto& [key, url] : settings.sheetUrls) CheckLength(url, "sheetUrls");
    CheckVersion(settings.appVersion);
    return settings;
}

} // namespace qb

/*
 * Builds the content server's addresses from the host in the settings, and tells whether there is
 * a server to ask. Both API addresses go through ApiUrl, which lines up API, app id, lower-case
 * platform and version for FileUrl to join to the host.
 */
#include "content/bundles/content_server.hpp"

#include "content/bundles/bundle_network.hpp"
#include "content/bundles/version_config.hpp"
#include "engine/core/unicode.hpp"
#include "framework/settings.hpp"

namespace qb::ContentServer {
namespace {

std::string ApiUrl(std::string_view api, std::string_view version) {
    return FileUrl(fmt::format("{}/{}/{}/{}", api, Settings::Current().appId, ToLower(kPlatformName), version));
}

} // namespace

bool IsConfigured() { return !Settings::Current().contentHost.empty(); }

bool IsWorthAsking() { return IsConfigured() && Device::IsOnline(); }

std::string FileUrl(std::string_view path) {
    const std::string& host = Settings::Current().contentHost;
    // Adds a slash only when the host does not end with one.
    return fmt::format("{}{}{}", host, host.ends_with('/') ? "" : "/", path);
}

std::string SettingsUrl() { return ApiUrl("api/manifest", ApplicationHelper::Version()); }

std::string ManifestUrl() {
    const bool isTesting = IBundleNetwork::Get().UsesTestingDirectory();
    // The :d writes the flag as 1 or 0, where a plain {} would write true or false.
    return fmt::format("{}?cohort=&test={:d}", ApiUrl("api/bundles", Device::AppVersion()), isTesting);
}

} // namespace qb::ContentServer

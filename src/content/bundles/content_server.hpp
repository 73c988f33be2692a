#pragma once

#include <string>
#include <string_view>

/// The server that the settings name as the source of newer bundles.
namespace qb::ContentServer {

/// In addresses, and as the folder of the packaged bundles. The desktop build shares the phone's content.
inline constexpr std::string_view kPlatformName = "Android";

/// Without a server the packaged bundles are the current content: nothing is requested, and the cache is not read.
bool IsConfigured();
/// There is a server, and the device is online.
bool IsWorthAsking();

std::string FileUrl(std::string_view path);
/// The project settings go by the content version, the manifest by the program's.
std::string SettingsUrl();
std::string ManifestUrl();

} // namespace qb::ContentServer

/*
 * Holds the list of wanted bundle versions, made from a server reply or from a fixed fallback, and
 * searches it by name.
 */
#include "content/bundles/project_settings.hpp"

namespace qb {

ProjectSettings ProjectSettings::Fallback() {
    ProjectSettings settings;
    // Listed with the download flag off, because a bundle missing from the list would be
    // downloaded.
    for (const char* name : {"event0", "event1", "event2"}) settings.m_VersionBundles.push_back({name, {}, false});
    return settings;
}

std::optional<ProjectSettings> ProjectSettings::FromReply(const Value& reply) {
    const Value& list = reply["data"]["versionBundles"];
    if (!list.IsList()) return std::nullopt;
    try {
        ProjectSettings settings;
        settings.m_VersionBundles = FromValue<std::vector<VersionBundle>>(list);
        return settings;
    } catch (const Error& error) {
        Log::Error("The project settings cannot be read: {}", error.what());
        return std::nullopt;
    }
}

const VersionBundle* ProjectSettings::Find(std::string_view bundleName) const {
    // The first match wins if a name is listed twice; the pointer lasts only as long as these
    // settings.
    const auto found = std::ranges::find(m_VersionBundles, bundleName, &VersionBundle::bundleName);
    return found == m_VersionBundles.end() ? nullptr : &*found;
}

} // namespace qb

/*
 * Holds the parts of the loader that need no template: listing the names under a folder and
 * reporting a miss.
 */
#include "content/resources/resources_loader_by_folder.hpp"

#include "content/bundles/bundle_network.hpp"
#include "engine/core/unicode.hpp"

namespace qb {

std::vector<std::string> ResourcesLoaderByFolder::NamesUnder(std::string_view folder) {
    std::string prefix = ToLower(folder);
    // The slash keeps "Room1" from also matching "Room10/..."; an empty prefix matches every name.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> names = Resources().NamesWithExtension("");
    std::erase_if(names, [&](const std::string& name) { return !ToLower(name).starts_with(prefix); });
    return names;
}

void ResourcesLoaderByFolder::LogMissing(std::string_view path) { Log::Error("Can't load resource: {}", path); }

void ResourcesLoaderByFolder::ReportMissing(std::string_view path) {
    LogMissing(path);
    IBundleNetwork::Get().HoldTheStart();
}

} // namespace qb

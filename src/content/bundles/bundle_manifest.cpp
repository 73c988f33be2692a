/*
 * Turns the server's JSON into named groups of bundle entries, and answers look-ups by bundle name
 * across all groups. The constructor does the filtering, so the look-ups can rely on names that
 * pass the cache's check and occur once in the whole manifest. Hash and address look-ups both go
 * through Find, and give a fallback value when it finds nothing.
 */
#include "content/bundles/bundle_manifest.hpp"

#include "content/bundles/bundles.hpp"

namespace qb {
namespace {

// An empty name is dropped without a log line; any other refused name is logged.
bool IsRejected(const OVAssetBundleObject& entry) {
    if (BundleCache::IsValidName(entry.name)) return false;
    if (!entry.name.empty()) Log::Error("The manifest's bundle name \"{}\" is not allowed", entry.name);
    return true;
}

} // namespace

OVAssetBundleManifest::OVAssetBundleManifest(const Value& json) {
    // A bundle is downloaded and cached by its name, under the hash that its entry gives: a name given twice keeps its
    // first entry, so that no bundle is cached under another entry's hash.
    std::set<std::string, std::less<>> names;
    // The set is captured by reference and outlives the loop, so a name in a later group also
    // counts as a repeat of one in an earlier group.
    const auto isRepeated = [&names](const OVAssetBundleObject& entry) {
        if (names.insert(entry.name).second) return false;
        Log::Error("The manifest names the bundle \"{}\" twice; its first entry is kept", entry.name);
        return true;
    };
    for (const auto& [name, entries] : json.AsObject()) {
        Group& group = m_Groups[name];
        // The group was made by the line above, so a null one stays in the manifest as an empty
        // list.
        if (!entries.IsNull()) group = FromValue<Group>(entries);
        // Must run before the repeat check: a refused name then never enters the set, and two
        // nameless entries are not logged as a repeat.
        std::erase_if(group, IsRejected);
        std::erase_if(group, isRepeated);
    }
}

bool OVAssetBundleManifest::IsEmpty() const {
    return std::ranges::all_of(m_Groups, [](const auto& group) { return group.second.empty(); });
}

std::vector<OVAssetBundleObject> OVAssetBundleManifest::StartUpBundles() const {
    std::vector<OVAssetBundleObject> bundles;
    for (const std::string_view groupName : {"content", "rooms", "events"}) {
        const Group* group = m_Groups.Find(groupName);
        if (!group) continue;
        std::ranges::copy_if(*group, std::back_inserter(bundles), [&](const OVAssetBundleObject& entry) {
            return groupName != "rooms" || entry.name == Bundles::kCommon;
        });
    }
    return bundles;
}

VersionHash OVAssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
    const OVAssetBundleObject* entry = Find(bundleName);
    return entry ? VersionHash::Parse(entry->hash) : VersionHash();
}

std::string OVAssetBundleManifest::GetBundleUrl(std::string_view bundleName) const {
    const OVAssetBundleObject* entry = Find(bundleName);
    // The fallback is the name as it was given, with its folders, not the shortened one that Find
    // compares.
    return entry ? entry->file : std::string(bundleName);
}

const OVAssetBundleObject* OVAssetBundleManifest::Find(std::string_view bundleName) const {
    // "rooms/common" gives "common". Without a slash rfind returns npos, and npos + 1 wraps to 0,
    // so the whole name is kept.
    const std::string_view name = bundleName.substr(bundleName.rfind('/') + 1);
    for (const auto& [groupName, group] : m_Groups) {
        const auto found = std::ranges::find(group, name, &OVAssetBundleObject::name);
        // Points into m_Groups, so it is valid only while the manifest lives and is not assigned
        // anew.
        if (found != group.end()) return &*found;
    }
    return nullptr;
}

} // namespace qb

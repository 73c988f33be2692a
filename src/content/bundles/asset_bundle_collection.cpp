/*
 * Keeps the open bundles in one map, keyed by name, with the source of each beside it.
 * AddRefBundle() fills the map, UnloadBundle() drops an entry, and the lookups read it without
 * changing it. Ownership is shared, so dropping an entry ends the collection's own hold and no
 * other.
 */
#include "content/bundles/asset_bundle_collection.hpp"

#include "framework/prelude.hpp"

namespace qb {

std::string_view SourceText(BundleSource source) {
    switch (source) {
        case BundleSource::Cache: return "found in cache";
        case BundleSource::Download: return "downloaded";
        case BundleSource::Packaged: return "found in streaming assets";
    }
    return {};
}

void AssetBundleCollectionBeta::AddRefBundle(std::string_view bundleName, std::shared_ptr<Bundle> bundle,
                                             BundleSource source, bool reload) {
    if (!bundle || (Contains(bundleName) && !reload)) return;
    Log::Info("add to collection: {} ({})", bundleName, SourceText(source));
    // Bundle and source are replaced together, so SourceOf() speaks of the same copy that
    // GetBundle() returns.
    m_BundlesRefCollection.insert_or_assign(std::string(bundleName), Entry{std::move(bundle), source});
}

void AssetBundleCollectionBeta::UnloadBundle(std::string_view bundleName) {
    // An unknown name erases nothing.
    m_BundlesRefCollection.erase(std::string(bundleName));
}

std::shared_ptr<Bundle> AssetBundleCollectionBeta::GetBundle(std::string_view bundleName) const {
    const auto found = m_BundlesRefCollection.find(bundleName);
    return found == m_BundlesRefCollection.end() ? nullptr : found->second.bundle;
}

std::optional<BundleSource> AssetBundleCollectionBeta::SourceOf(std::string_view bundleName) const {
    const auto found = m_BundlesRefCollection.find(bundleName);
    if (found == m_BundlesRefCollection.end()) return std::nullopt;
    return found->second.source;
}

std::vector<std::string> AssetBundleCollectionBeta::Names() const {
    std::vector<std::string> names;
    // The map's order makes this list sorted by name.
    for (const auto& [name, entry] : m_BundlesRefCollection) names.push_back(name);
    return names;
}

} // namespace qb

#include "content/bundles/asset_bundle_collection.hpp"

#include "framework/prelude.hpp"

namespace qb {

void AssetBundleCollectionBeta::AddRefBundle(std::string_view bundleName, std::shared_ptr<Bundle> bundle, bool reload) {
    if (!bundle || (Contains(bundleName) && !reload)) return;
    Log::Info("add to collection: {}", bundleName);
    m_BundlesRefCollection.insert_or_assign(std::string(bundleName), std::move(bundle));
}

void AssetBundleCollectionBeta::UnloadBundle(std::string_view bundleName) {
    m_BundlesRefCollection.erase(std::string(bundleName));
}

std::shared_ptr<Bundle> AssetBundleCollectionBeta::GetBundle(std::string_view bundleName) const {
    const auto found = m_BundlesRefCollection.find(bundleName);
    return found == m_BundlesRefCollection.end() ? nullptr : found->second;
}

} // namespace qb

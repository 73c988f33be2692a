#pragma once

#include <map>

#include "engine/storage/bundle.hpp"

namespace qb {

/// The open bundles, by name.
class AssetBundleCollectionBeta {
public:
    /// Ignores a null bundle. One that is already open under the name stays, unless `reload` is set.
    void AddRefBundle(std::string_view bundleName, std::shared_ptr<engine::Bundle> bundle, bool reload = false);
    /// Assets that were loaded from the bundle stay valid for whoever holds them.
    void UnloadBundle(std::string_view bundleName);

    /// Null when it is not open.
    std::shared_ptr<engine::Bundle> GetBundle(std::string_view bundleName) const;
    bool Contains(std::string_view bundleName) const { return m_BundlesRefCollection.contains(bundleName); }

private:
    std::map<std::string, std::shared_ptr<engine::Bundle>, std::less<>> m_BundlesRefCollection;
};

} // namespace qb

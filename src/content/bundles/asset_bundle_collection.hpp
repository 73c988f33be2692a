#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/bundle.hpp"

namespace qb {

/// Where an open bundle was found. Its name is what the log says of it.
enum class BundleSource { Cache, Download, Packaged };

std::string_view SourceText(BundleSource source);

/// The open bundles, by name, each with where it came from.
class AssetBundleCollectionBeta {
public:
    /// Ignores a null bundle. One that is already open under the name stays, unless `reload` is set. The log names
    /// each bundle that is opened with its source.
    void AddRefBundle(std::string_view bundleName, std::shared_ptr<engine::Bundle> bundle, BundleSource source,
                      bool reload = false);
    /// Assets that were loaded from the bundle stay valid for whoever holds them.
    void UnloadBundle(std::string_view bundleName);

    /// Null when it is not open.
    std::shared_ptr<engine::Bundle> GetBundle(std::string_view bundleName) const;
    std::optional<BundleSource> SourceOf(std::string_view bundleName) const;
    bool Contains(std::string_view bundleName) const { return m_BundlesRefCollection.contains(bundleName); }
    std::vector<std::string> Names() const;

private:
    struct Entry {
        std::shared_ptr<engine::Bundle> bundle;
        BundleSource source = BundleSource::Packaged;
    };
    std::map<std::string, Entry, std::less<>> m_BundlesRefCollection;
};

} // namespace qb

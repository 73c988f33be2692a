#pragma once

#include "engine/storage/bundle_cache.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// One bundle on the content server.
struct OVAssetBundleObject {
    std::string name;
    /// Its path under the server's base address.
    std::string file;
    std::string manifest;
    std::string hash;

    static constexpr StoredName kStoredNames[]{{"hash", "AssetFileHash"}};
    DESCRIBE(OVAssetBundleObject, (), name, file, manifest, hash)
};

/// Every bundle that the content server has, in named groups. Look-ups use only what follows a name's last "/".
class OVAssetBundleManifest {
public:
    OVAssetBundleManifest() = default;
    /// Throws when the JSON is no manifest. Entries whose names could not be cache folders are left out.
    explicit OVAssetBundleManifest(const Value& json);

    Value ToJson() const { return ToValue(m_Groups); }
    bool IsEmpty() const;

    /// All of "content", "common" of "rooms", and all of "events". A missing group is an empty one.
    std::vector<OVAssetBundleObject> StartUpBundles() const;
    /// The zero hash for an unknown bundle.
    VersionHash GetAssetBundleHash(std::string_view bundleName) const;
    /// The name itself for an unknown bundle.
    std::string GetBundleUrl(std::string_view bundleName) const;

private:
    using Group = std::vector<OVAssetBundleObject>;

    const OVAssetBundleObject* Find(std::string_view bundleName) const;

    OrderedMap<std::string, Group> m_Groups;
};

} // namespace qb

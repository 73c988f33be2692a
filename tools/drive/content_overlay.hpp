#pragma once

#include <map>
#include <string>

#include "drive/temp_folder.hpp"

namespace qb {

/// The packaged bundles with some of their assets replaced. The changed bundles are packed anew into a folder of
/// their own, so the game reads them as it reads any other.
class ContentOverlay {
public:
    /// The text of an asset as it stands; throws when there is none.
    std::string Read(const std::string& bundle, const std::string& asset) const;
    /// Replaces or adds an asset, and the bundle if need be.
    void Replace(const std::string& bundle, const std::string& asset, const std::string& bytes);
    void Remove(const std::string& bundle, const std::string& asset);
    /// Replaces or adds a row of a key,value sheet.
    void SetValue(const std::string& bundle, const std::string& sheet, const std::string& key,
                  const std::string& value);

    /// The bundle's file, as a content server would send it.
    std::string BundleBytes(const std::string& bundle) const;
    /// The folder to use for the packaged bundles.
    std::filesystem::path BundlesFolder() const;

private:
    using Assets = std::map<std::string, std::string>;

    std::filesystem::path FileOf(const std::string& bundle) const;
    Assets AssetsWithout(const std::string& bundle, const std::string& asset) const;
    void Pack(const std::string& bundle, const Assets& assets);

    /// Made at the first change.
    std::optional<TempFolder> m_Folder;
};

/// The bytes of a bundle that holds these files.
std::string ZipOf(const std::map<std::string, std::string>& files);

} // namespace qb

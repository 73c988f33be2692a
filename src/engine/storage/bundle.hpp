#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/storage/folder.hpp"

struct zip;

namespace engine {

/// A content bundle: a zip of assets, read with `Read` and `Load`. An asset answers to its path in the bundle or to
/// its file name alone, in any case, with or without an extension. Entry names never become paths on the disk.
class Bundle : public AssetSource {
public:
    /// Null when the file is missing or is no bundle.
    static std::shared_ptr<Bundle> FromFile(const std::filesystem::path& file);
    /// For what was downloaded: null unless every asset in it is whole and under its own name.
    static std::shared_ptr<Bundle> FromMemory(std::string bytes);

    /// A damaged asset is logged and counts as missing.
    std::optional<std::string> Read(std::string_view name) const override;
    bool Contains(std::string_view name) const { return Find(name).has_value(); }
    /// The assets' paths, with their extensions.
    const std::vector<std::string>& Names() const { return m_Names; }

    /// From then on the bundle is empty. Assets that were loaded from it stay valid for whoever holds them.
    void Unload();
    bool IsLoaded() const { return m_Archive != nullptr; }

private:
    struct CloseArchive {
        void operator()(zip* archive) const;
    };

    Bundle() = default;

    bool Adopt(zip* archive);
    std::optional<std::size_t> Find(std::string_view name) const;
    std::optional<std::string> ReadEntry(std::size_t entry) const;

    /// What the archive reads from, when it is not a file.
    std::string m_Bytes;
    std::unique_ptr<zip, CloseArchive> m_Archive;
    std::vector<std::string> m_Names;
    /// From every lower-cased name that an asset answers to, to its entry.
    std::map<std::string, std::size_t> m_Entries;
};

/// Where the bundles that ship with the game lie, in a sub-folder for each platform: "Android/balance".
const Folder& PackagedBundlesFolder();
void SetPackagedBundlesFolder(const std::filesystem::path& path);

} // namespace engine

/*
 * Keeps downloaded bundles on the disk by name and version. FolderOf and FileOf turn the two into
 * a path, and DataFolder does the file work, so the data folder must be open. Contains asks only
 * whether the file exists; its contents are checked in Load, by Bundle::FromMemory.
 */
#include "engine/storage/bundle_cache.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/unicode.hpp"
#include "engine/storage/bundle.hpp"

namespace engine {

VersionHash VersionHash::Parse(std::string_view text) {
    VersionHash hash;
    if (text.size() <= kDigits && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos) {
        // Overwrites the first of the 32 zeros, so the length never changes: "1A2b" becomes "1a2b"
        // and 28 zeros. An empty text replaces nothing and leaves the zero hash.
        hash.m_Digits.replace(0, text.size(), ToLower(text));
    }
    return hash;
}

namespace BundleCache {
namespace {

constexpr std::string_view kFolder = "Bundles";

std::string_view BareName(std::string_view name) { return name.substr(name.rfind('/') + 1); }

/// Names inside the data folder, so that it sees the whole way to each file.
std::string FolderOf(std::string_view name, std::string_view inside = {}) {
    return fmt::format("{}/{}{}{}", kFolder, BareName(name), inside.empty() ? "" : "/", inside);
}

std::string FileOf(std::string_view name, const VersionHash& version) {
    return FolderOf(name, version.ToString() + "/__data");
}

} // namespace

bool IsValidName(std::string_view name) { return Folder::IsPlainName(BareName(name)); }

std::vector<VersionHash> Versions(std::string_view name) {
    std::vector<VersionHash> versions;
    if (!IsValidName(name)) return versions;
    for (const std::string& entry : DataFolder().Subfolder(FolderOf(name)).List()) {
        const VersionHash version = VersionHash::Parse(entry);
        // Only a folder name that Parse gives back unchanged counts, which leaves out short or
        // upper-case ones and those ending in ".damaged".
        if (version.ToString() == entry && Contains(name, version)) versions.push_back(version);
    }
    return versions;
}

bool Contains(std::string_view name, const VersionHash& version) {
    // The name is tested first because PathOf throws for one that is not plain.
    return IsValidName(name) && DataFolder().Exists(FileOf(name, version));
}

std::shared_ptr<Bundle> Load(std::string_view name, const VersionHash& version) {
    try {
        // A missing file becomes an empty string, for which FromMemory gives null; a name that
        // PathOf refuses throws and ends in the handler.
        return Bundle::FromMemory(DataFolder().Read(FileOf(name, version)).value_or(""));
    } catch (const Error&) {
        return nullptr;
    }
}

void Store(std::string_view name, const VersionHash& version, std::string_view bytes) {
    DataFolder().Write(FileOf(name, version), bytes);
}

bool SetAside(std::string_view name, const VersionHash& version) {
    if (!Contains(name, version)) return false;
    const Folder& folder = DataFolder();
    const std::string kept = FolderOf(name, version.ToString());
    std::string aside = kept + ".damaged";
    for (int copy = 2; folder.Exists(aside); ++copy) aside = fmt::format("{}.damaged{}", kept, copy);
    try {
        folder.Rename(kept, aside);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Remove(std::string_view name, const VersionHash& version) {
    // The whole version folder goes, not only the file in it.
    return Contains(name, version) && DataFolder().Remove(FolderOf(name, version.ToString()));
}

void RemoveOtherVersions(std::string_view name, const VersionHash& kept) {
    for (const VersionHash& version : Versions(name)) {
        if (version != kept) Remove(name, version);
    }
}

void Clear() { DataFolder().Remove(kFolder); }

} // namespace BundleCache
} // namespace engine

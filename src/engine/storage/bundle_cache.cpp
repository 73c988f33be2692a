#include "engine/storage/bundle_cache.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/unicode.hpp"
#include "engine/storage/bundle.hpp"

namespace engine {

VersionHash VersionHash::Parse(std::string_view text) {
    VersionHash hash;
    if (text.size() <= kDigits && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos) {
        hash.m_Digits.replace(0, text.size(), ToLower(text));
    }
    return hash;
}

namespace BundleCache {
namespace {

constexpr std::string_view kFolder = "Bundles";

std::string_view BareName(std::string_view name) { return name.substr(name.rfind('/') + 1); }

Folder FolderOf(std::string_view name) { return DataFolder().Subfolder(kFolder).Subfolder(BareName(name)); }

std::string FileOf(const VersionHash& version) { return version.ToString() + "/__data"; }

} // namespace

bool IsValidName(std::string_view name) { return Folder::IsPlainName(BareName(name)); }

std::vector<VersionHash> Versions(std::string_view name) {
    std::vector<VersionHash> versions;
    if (!IsValidName(name)) return versions;
    for (const std::string& entry : FolderOf(name).List()) {
        const VersionHash version = VersionHash::Parse(entry);
        if (version.ToString() == entry && Contains(name, version)) versions.push_back(version);
    }
    return versions;
}

bool Contains(std::string_view name, const VersionHash& version) {
    return IsValidName(name) && FolderOf(name).Exists(FileOf(version));
}

std::shared_ptr<Bundle> Load(std::string_view name, const VersionHash& version) {
    try {
        return Bundle::FromMemory(FolderOf(name).Read(FileOf(version)).value_or(""));
    } catch (const Error&) {
        return nullptr;
    }
}

void Store(std::string_view name, const VersionHash& version, std::string_view bytes) {
    FolderOf(name).Write(FileOf(version), bytes);
}

bool SetAside(std::string_view name, const VersionHash& version) {
    if (!Contains(name, version)) return false;
    const Folder folder = FolderOf(name);
    std::string aside = version.ToString() + ".damaged";
    for (int copy = 2; folder.Exists(aside); ++copy) aside = fmt::format("{}.damaged{}", version.ToString(), copy);
    try {
        folder.Rename(version.ToString(), aside);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Remove(std::string_view name, const VersionHash& version) {
    return Contains(name, version) && FolderOf(name).Remove(version.ToString());
}

void RemoveOtherVersions(std::string_view name, const VersionHash& kept) {
    for (const VersionHash& version : Versions(name)) {
        if (version != kept) Remove(name, version);
    }
}

void Clear() { DataFolder().Remove(kFolder); }

} // namespace BundleCache
} // namespace engine

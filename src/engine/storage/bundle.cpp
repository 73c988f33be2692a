/*
 * Finds and unpacks assets in a zip archive that lies on the disk or in memory. Both factories go
 * through Adopt, which indexes the entries; Read then uses Find and ReadEntry, which unpacks and
 * checks a single entry. A bundle from memory has every entry unpacked once before it is handed
 * out, while damage in one from a file shows only when the asset is read.
 */
#include "engine/storage/bundle.hpp"

#include <zip.h>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/run_state.hpp"
#include "engine/core/unicode.hpp"

namespace engine {
namespace {

/// A few bytes of zip can claim to unpack to any size.
constexpr zip_uint64_t kLargestAsset = 256 << 20;

RunState<std::optional<Folder>> g_PackagedFolder;

std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view WithoutExtension(std::string_view path) {
    // Only a dot in the file name counts: "art/icon.png" becomes "art/icon", but "v1.2/icon" stays
    // whole.
    return FileName(path).find('.') == path.npos ? path : path.substr(0, path.rfind('.'));
}

} // namespace

void Bundle::CloseArchive::operator()(zip* archive) const { zip_discard(archive); }

std::shared_ptr<Bundle> Bundle::FromFile(const std::filesystem::path& file) {
    const std::shared_ptr<Bundle> bundle(new Bundle);
    return bundle->Adopt(zip_open(file.c_str(), ZIP_RDONLY, nullptr)) ? bundle : nullptr;
}

std::shared_ptr<Bundle> Bundle::FromMemory(std::string bytes) {
    // The library would take no bytes at all for a new, empty archive.
    if (bytes.empty()) return nullptr;
    const std::shared_ptr<Bundle> bundle(new Bundle);
    // The zip source reads these bytes in place, and its 0 argument tells it not to free them.
    // They must be in the member before the source is made, and stay unchanged while the archive
    // is open.
    bundle->m_Bytes = std::move(bytes);
    zip_source_t* source = zip_source_buffer_create(bundle->m_Bytes.data(), bundle->m_Bytes.size(), 0, nullptr);
    if (!bundle->Adopt(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr))) {
        // Only a successful open takes over the source.
        zip_source_free(source);
        return nullptr;
    }
    for (std::size_t entry = 0; entry < bundle->m_Names.size(); ++entry) {
        if (!bundle->ReadEntry(entry)) return nullptr;
    }
    return bundle;
}

bool Bundle::Adopt(zip* archive) {
    if (!archive) return false;
    m_Archive.reset(archive);
    for (zip_int64_t entry = 0; entry < zip_get_num_entries(archive, 0); ++entry) {
        const char* name = zip_get_name(archive, entry, 0);
        // An entry has the same index in m_Names as in the archive, hence the empty string for a
        // missing name. "Art/Icon.png" is listed as "art/icon" and "icon"; a full path replaces an
        // earlier bare name, and among equal bare names the first stays.
        const std::string key = ToLower(WithoutExtension(m_Names.emplace_back(name ? name : "")));
        m_Entries.insert_or_assign(key, entry);
        m_Entries.emplace(FileName(key), entry);
    }
    return true;
}

std::optional<std::size_t> Bundle::Find(std::string_view name) const {
    auto found = m_Entries.find(ToLower(name));
    // Keys have no extension, yet the name is tried whole first: "balance.v1.json" is listed as
    // "balance.v1", which a cut would turn into "balance".
    if (found == m_Entries.end()) found = m_Entries.find(ToLower(WithoutExtension(name)));
    if (found == m_Entries.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> Bundle::Read(std::string_view name) const {
    const auto entry = Find(name);
    if (!entry) return std::nullopt;
    auto bytes = ReadEntry(*entry);
    if (!bytes) Log::Error("The asset {} is damaged in its bundle", name);
    return bytes;
}

std::optional<std::string> Bundle::ReadEntry(std::size_t entry) const {
    zip_stat_t status;
    if (zip_stat_index(m_Archive.get(), entry, 0, &status) != 0 || status.size > kLargestAsset) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_Archive.get(), entry, 0),
                                                                  &zip_fclose);
    std::string bytes(status.size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    // The checksum is compared by the read that finds the end.
    if (char beyond = 0; zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

void Bundle::Unload() {
    // The archive goes before the bytes that it may read from. Assigning a new string gives up
    // their memory, which clear() need not do.
    m_Archive.reset();
    m_Bytes = std::string();
    m_Names.clear();
    m_Entries.clear();
    ForgetDecoded();
}

const Folder& PackagedBundlesFolder() { return Require(*g_PackagedFolder, "the folder of the packaged bundles"); }

void SetPackagedBundlesFolder(const std::filesystem::path& path) { g_PackagedFolder->emplace(path); }

} // namespace engine

/*
 * Lays changed bundles over the packaged ones. A change reads a bundle's assets into memory, edits
 * that map and packs the whole bundle again as a zip. The first change also makes a temporary
 * folder with links to the packaged bundles, and from then on paths lead there, so later reads and
 * changes build on earlier ones.
 */
#include "drive/content_overlay.hpp"

#include <zip.h>

#include "app/application.hpp"
#include "engine/core/unicode.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/storage/bundle.hpp"

namespace qb {
namespace {

namespace fs = std::filesystem;

const std::string kPlatformFolder = "Android/";

std::string Quoted(std::string_view text) {
    std::string cell = "\"";
    // Doubles a quote inside the cell: a"b becomes "a""b".
    for (const char character : text) cell.append(character == '"' ? 2 : 1, character);
    return cell + '"';
}

} // namespace

std::string ContentOverlay::Read(const std::string& bundle, const std::string& asset) const {
    const auto opened = Bundle::FromFile(FileOf(bundle));
    const auto bytes = opened ? opened->Read(asset) : std::nullopt;
    if (!bytes) throw Error("there is no asset \"{}\" in the bundle \"{}\"", asset, bundle);
    return *bytes;
}

void ContentOverlay::Replace(const std::string& bundle, const std::string& asset, const std::string& bytes) {
    // The old asset goes whatever its extension or letter case, so the new `.bin` entry does not
    // stand beside it.
    Assets assets = AssetsWithout(bundle, asset);
    assets[asset + ".bin"] = bytes;
    Pack(bundle, assets);
}

void ContentOverlay::Remove(const std::string& bundle, const std::string& asset) {
    Pack(bundle, AssetsWithout(bundle, asset));
}

void ContentOverlay::SetValue(const std::string& bundle, const std::string& sheet, const std::string& key,
                              const std::string& value) {
    // The added line break puts one before the first row too, so the search below finds a whole
    // key at the start of a row: key b does not match inside `ab,1`.
    std::string text = '\n' + Read(bundle, sheet);
    const std::size_t width = std::ranges::count(text.substr(0, text.find('\n', 1)), ',') + 1;
    if (const std::size_t row = text.find('\n' + key + ','); row != text.npos) {
        // The next line break stays, to begin the row after. If the last row has none, the count
        // runs past the end and `erase` stops there.
        text.erase(row, text.find('\n', row + 1) - row);
    }
    // It goes first, where no blank row can have ended the table; and the first row sets the width.
    Replace(bundle, sheet, key + ',' + Quoted(value) + std::string(width, ',') + text);
}

std::string ContentOverlay::BundleBytes(const std::string& bundle) const {
    const auto bytes = FileSystem::Read(FileOf(bundle));
    return Require(bytes, "the bundle " + bundle);
}

fs::path ContentOverlay::BundlesFolder() const {
    return m_Folder ? m_Folder->Root() : Application::Setup().bundlesFolder;
}

fs::path ContentOverlay::FileOf(const std::string& bundle) const {
    return Folder(BundlesFolder()).PathOf(kPlatformFolder + bundle);
}

ContentOverlay::Assets ContentOverlay::AssetsWithout(const std::string& bundle, const std::string& asset) const {
    Assets assets;
    const auto opened = Bundle::FromFile(FileOf(bundle));
    // A missing bundle counts as empty, which lets `Replace` create one.
    if (!opened) return assets;
    for (const std::string& name : opened->Names()) {
        const bool isKept = ToLower(name.substr(0, name.rfind('.'))) != ToLower(asset);
        if (isKept) assets[name] = opened->Read(name).value();
    }
    return assets;
}

void ContentOverlay::Pack(const std::string& bundle, const Assets& assets) {
    if (!m_Folder) {
        // Worked out before `m_Folder` is set, since from then on `BundlesFolder` names the new
        // folder and not the packaged one.
        const fs::path packaged = BundlesFolder() / kPlatformFolder;
        m_Folder.emplace().CreateFolder(kPlatformFolder);
        for (const std::string& name : Folder(packaged).List()) fs::create_symlink(packaged / name, FileOf(name));
    }
    m_Folder->Write(kPlatformFolder + bundle, ZipOf(assets));
}

std::string ZipOf(const std::map<std::string, std::string>& files) {
    const TempFolder folder;
    zip_t* archive = &Require(zip_open(folder.PathOf("zip").c_str(), ZIP_CREATE, nullptr), "the new bundle");
    for (const auto& [name, bytes] : files) {
        // The final 0 leaves the bytes owned by `files`. libzip does not copy them here and reads
        // them in `zip_close`, so they must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) throw Error("cannot pack a bundle: {}", zip_strerror(archive));
    // The library writes no file for an empty archive, which is its closing record alone.
    return folder.Read("zip").value_or(std::string("PK\5\6").append(18, '\0'));
}

} // namespace qb

/*
 * Serves assets by lower-cased name and keeps what it has decoded. `Open` indexes a folder, `Read`
 * looks among the overrides before that index, and `Load` calls `Read` only when its cache has no
 * entry.
 */
#include "engine/core/assets.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/errors.hpp"
#include "engine/core/run_state.hpp"
#include "engine/core/unicode.hpp"

namespace engine {
namespace {

RunState<PackagedResources> g_Resources;

std::string_view WithoutExtension(std::string_view file) { return file.substr(0, file.rfind('.')); }

} // namespace

std::shared_ptr<void> AssetSource::Load(std::string_view name, std::type_index type, Decoder decode) {
    // The type belongs to the key because the cached pointer is untyped and the caller casts it
    // back. One name loaded as two types is decoded once for each.
    std::pair key{type, ToLower(name)};
    if (const auto found = m_Decoded.find(key); found != m_Decoded.end()) return found->second;
    std::optional<std::string> bytes = Read(name);
    if (!bytes) return nullptr;
    try {
        // A missing or broken asset leaves no entry, so the next call tries again. The decoder
        // gets this source and may load other assets from it while it runs.
        return m_Decoded.emplace(std::move(key), decode(std::move(*bytes), *this)).first->second;
    } catch (const std::exception& exception) {
        throw Error("{}: {}", name, exception.what());
    }
}

void PackagedResources::Open(const std::filesystem::path& folder) {
    m_Folder = folder;
    m_Files.clear();
    // Objects decoded from the previous folder would otherwise still be served. Overrides are
    // kept.
    ForgetDecoded();
    // Joining with "" ends the folder in a separator, so the cut leaves a relative path: with
    // "data", "data/Ui/panel.xml" becomes "Ui/panel.xml".
    const std::size_t prefix = (folder / "").string().size();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().string().substr(prefix);
        // Files that differ only in case or extension share a key, and the first one met keeps it.
        m_Files.emplace(ToLower(WithoutExtension(file)), file);
    }
}

void PackagedResources::Override(std::string_view name, std::string bytes) {
    // This does not touch the cache, so an override must come before the first `Load` of its name
    // to be seen there.
    m_Overrides[ToLower(name)] = std::move(bytes);
}

std::optional<std::string> PackagedResources::Read(std::string_view name) const {
    const std::string key = ToLower(name);
    if (const auto found = m_Overrides.find(key); found != m_Overrides.end()) return found->second;
    const auto found = m_Files.find(key);
    if (found == m_Files.end()) return std::nullopt;
    // The start reads hundreds of these, pictures among them: each in one go, into a buffer of its size.
    const int file = open((m_Folder / found->second).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat status {};
    const std::size_t known =
        fstat(file, &status) == 0 ? static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) : 0;
    std::string bytes(known, '\0');
    std::size_t size = 0;
    while (true) {
        if (size == bytes.size()) {
            // With a known size a full buffer ends the reading. With size 0 the buffer grows to
            // 4096, 8192 and so on until the file ends.
            if (known > 0) break;
            bytes.resize(std::max<std::size_t>(2 * size, 4096));
        }
        const ssize_t count = read(file, bytes.data() + size, bytes.size() - size);
        if (count > 0) {
            size += static_cast<std::size_t>(count);
        } else if (count == 0 || errno != EINTR) {
            break;
        }
    }
    close(file);
    bytes.resize(size);
    return bytes;
}

bool PackagedResources::Contains(std::string_view name) const {
    const std::string key = ToLower(name);
    return m_Overrides.contains(key) || m_Files.contains(key);
}

std::vector<std::string> PackagedResources::NamesWithExtension(std::string_view extension) const {
    std::vector<std::string> names;
    for (const auto& [key, file] : m_Files) {
        // The extension is compared with the file's real spelling, case included. The names
        // returned keep that spelling too, though their order is that of the lower-cased keys.
        if (file.ends_with(extension)) names.emplace_back(WithoutExtension(file));
    }
    return names;
}

PackagedResources& Resources() { return *g_Resources; }

} // namespace engine

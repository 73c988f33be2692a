/*
 * Keeps two maps, the texts known to be on disk and those waiting to be written, and a set of
 * paths blocked by unreadable files. Stage takes a path out of the first map and puts it in the
 * second; a successful Commit moves it back. Read prefers the waiting text.
 */
#include "framework/save/file_group.hpp"

#include "engine/storage/folder.hpp"

namespace qb {

bool FileGroup::Exists(const std::string& path) const {
    return m_Staged.contains(path) || (!m_InTheWay.contains(path) && DataFolder().Exists(path));
}

std::optional<std::string> FileGroup::Read(const std::string& path) {
    if (const auto staged = m_Staged.find(path); staged != m_Staged.end()) return staged->second;
    m_OnDisk.erase(path);
    // A blocked file counts as missing, although it is still on disk.
    const auto bytes = m_InTheWay.contains(path) ? std::nullopt : DataFolder().Read(path);
    if (bytes) m_OnDisk[path] = *bytes;
    return bytes;
}

void FileGroup::Stage(const std::string& path, std::string bytes) {
    if (const auto known = m_OnDisk.find(path); known != m_OnDisk.end() && known->second == bytes) return;
    // A commit that fails may still have replaced this file, so what it holds is no longer known.
    m_OnDisk.erase(path);
    m_Staged[path] = std::move(bytes);
}

void FileGroup::Commit() {
    std::vector<Folder::File> files;
    for (const auto& [path, bytes] : m_Staged) {
        // Blocked files get another try before anything is written; a throw here leaves m_Staged
        // complete.
        if (m_InTheWay.contains(path) && !DataFolder().SetAside(path)) throw Error("{} is in the way", path);
        m_InTheWay.erase(path);
        files.push_back({path, bytes});
    }
    DataFolder().WriteTogether(files);
    // Stage took these paths out of m_OnDisk, so merge meets no duplicate keys and leaves m_Staged
    // empty.
    m_OnDisk.merge(m_Staged);
}

void FileGroup::SetAside(const std::string& path) {
    m_OnDisk.erase(path);
    m_Staged.erase(path);
    if (!DataFolder().SetAside(path)) m_InTheWay.insert(path);
}

} // namespace qb

#pragma once

#include <map>
#include <set>

#include "framework/prelude.hpp"

namespace qb {

/// Files of the data folder that are saved together: changes are staged, then committed in one go. It remembers what
/// each file holds, so an unchanged one costs no disk access. What the disk refused stays staged, is what Read gives,
/// and is tried again at the next Commit.
class FileGroup {
public:
    bool Exists(const std::string& path) const;
    /// Nothing when the file is missing; throws when it cannot be read.
    std::optional<std::string> Read(const std::string& path);

    void Stage(const std::string& path, std::string bytes);
    /// Throws when the disk refuses; the old files are then still whole.
    void Commit();

    /// Moves an unreadable file out of the way (Folder::SetAside), so that no save overwrites it.
    void SetAside(const std::string& path);

private:
    std::map<std::string, std::string> m_OnDisk;
    std::map<std::string, std::string> m_Staged;
    /// Unreadable files that could not be moved yet.
    std::set<std::string> m_InTheWay;
};

} // namespace qb

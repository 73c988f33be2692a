#pragma once

#include <map>

#include "engine/storage/folder.hpp"

namespace qb::test {

/// The bytes of files, by their paths inside a folder.
using Files = std::map<std::string, std::string>;

Files ReadFiles(const engine::Folder& folder);
/// Makes the folder hold these files and no others.
void RestoreFiles(const engine::Folder& folder, const Files& files);
/// The paths whose bytes differ, or that only one side has.
std::vector<std::string> Differences(const Files& left, const Files& right);

/// A copy of some files in which one is damaged.
struct Damage {
    std::string file;
    /// "prefs.json emptied".
    std::string description;
    Files files;
};

/// Each file in turn truncated, bit-flipped, emptied and removed; a random choice when those are more than `limit`.
std::vector<Damage> SomeDamages(const Files& files, std::size_t limit);

} // namespace qb::test

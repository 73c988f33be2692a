#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.hpp"

/// Files as the operating system keeps them. The game reaches its own through `Folder`, which checks the names.
/// All that is made here can be read by its owner only; what cannot be done throws.
namespace engine::FileSystem {

using Path = std::filesystem::path;

struct Replacement {
    Path file;
    std::string_view bytes;
};

/// A file that is there but is not one that the game can use: a link, a folder, a device or a pipe, one that refuses
/// access, or one larger than a plain file may be. Unlike a failing disk, it stays so until it is moved away.
class UnusableFile : public Error {
public:
    using Error::Error;
};

/// The most that ReadPlainFile takes from one file.
inline constexpr std::uintmax_t kMaxPlainFileBytes = std::uintmax_t{64} << 20;

/// What Replace adds to a file's name for the file that takes its new bytes.
inline constexpr std::string_view kTemporary = ".tmp";

/// Nothing when there is no such file.
std::optional<std::string> Read(const Path& file);
/// The same for a file of the game's own, which must be a plain file of at most kMaxPlainFileBytes, not a link;
/// UnusableFile otherwise. It never waits, whatever the file is.
std::optional<std::string> ReadPlainFile(const Path& file);
/// Leaves each file its old bytes or its new ones, whenever the process or the disk stops, and touches none before all
/// the new bytes are written; then it takes them in order. Makes the missing folders. The new bytes go to a new file
/// beside each, named with kTemporary after it: UnusableFile when anything stands there already.
void Replace(const std::vector<Replacement>& replacements);
/// For a later file of a Replace that was cut short after its first. Does nothing if the file has its new bytes.
void FinishReplacing(const Path& file);
/// To a plain file only, never through a link nor to one that another name shares: UnusableFile otherwise.
void Append(const Path& file, std::string_view bytes);
void CreateFolders(const Path& folder);

/// For tests: a write to a file for which `fails` is true stops half-way, as on a full disk. Null mends the disk.
void SimulateFullDisk(std::function<bool(const Path&)> fails);

/// The folder of the running program, and the one in which the user's programs keep their data.
Path ProgramFolder();
Path UserDataFolder();

/// Keeps other games out of a folder for as long as it lives, or until the process ends in any way. Its file, ".lock",
/// must be a plain one: UnusableFile otherwise.
class FolderLock {
public:
    explicit FolderLock(const Path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_Descriptor;
};

} // namespace engine::FileSystem

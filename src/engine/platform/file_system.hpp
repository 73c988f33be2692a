#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Files as the operating system keeps them. The game reaches its own through `Folder`, which checks the names.
/// All that is made here can be read by its owner only; what cannot be done throws.
namespace engine::FileSystem {

using Path = std::filesystem::path;

struct Replacement {
    Path file;
    std::string_view bytes;
};

/// Nothing when there is no such file.
std::optional<std::string> Read(const Path& file);
/// Leaves each file its old bytes or its new ones, whenever the process or the disk stops, and touches none before all
/// the new bytes are written; then it takes them in order. Makes the missing folders.
void Replace(const std::vector<Replacement>& replacements);
/// For a later file of a Replace that was cut short after its first. Does nothing if the file has its new bytes.
void FinishReplacing(const Path& file);
void Append(const Path& file, std::string_view bytes);
void CreateFolders(const Path& folder);

/// For tests: a write to a file for which `fails` is true stops half-way, as on a full disk. Null mends the disk.
void SimulateFullDisk(std::function<bool(const Path&)> fails);

/// The folder of the running program, and the one in which the user's programs keep their data.
Path ProgramFolder();
Path UserDataFolder();

/// Keeps other games out of a folder for as long as it lives, or until the process ends in any way.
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

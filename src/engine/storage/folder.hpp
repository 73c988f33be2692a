#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A folder that no name can lead out of: `DataFolder().Write("Data/save.json", text)`. Names use "/", and a leading
/// one means the folder itself. An empty name, or one with a "." or ".." step, a backslash or a NUL, throws.
class Folder {
public:
    struct File {
        std::string_view name, bytes;
    };

    explicit Folder(std::filesystem::path root) : m_Root(std::move(root)) {}

    /// Whether a name from outside can be used as one file or folder name.
    static bool IsPlainName(std::string_view name);

    const std::filesystem::path& Root() const { return m_Root; }
    std::filesystem::path PathOf(std::string_view name) const;
    Folder Subfolder(std::string_view name) const { return Folder(PathOf(name)); }

    /// Also for a link, whether or not it leads anywhere.
    bool Exists(std::string_view name) const;
    /// Nothing when the file is missing; throws when it is there but cannot be read, and FileSystem::UnusableFile
    /// when it is not a plain file (a link, a folder, a pipe, a device) or larger than FileSystem::kMaxPlainFileBytes.
    std::optional<std::string> Read(std::string_view name) const;
    /// 0 when the file is missing or is not a plain file.
    std::uintmax_t FileSize(std::string_view name) const;
    /// The names of the files and folders directly inside, sorted.
    std::vector<std::string> List() const;

    // Changes. They make the folders that they need, and throw when the disk refuses. None follows a link inside the
    // folder: a link, a file or a pipe that stands where a folder goes is set aside first, as is what stands in place
    // of a file that is written whole and cannot be read, and anything that stands where its new bytes go first. The
    // removal of a link removes the link.
    /// Atomic: after a failure or a crash the old bytes are still there. Writes nothing when the bytes are the same.
    void Write(std::string_view name, std::string_view bytes) const;
    /// For files that belong together: none is replaced until all are on the disk. If the process ends between two
    /// of them, FinishInterruptedWrite replaces the rest; opening the data folder calls it.
    void WriteTogether(const std::vector<File>& files) const;
    void FinishInterruptedWrite() const;
    /// For logs; not atomic. Throws FileSystem::UnusableFile for what is not a plain file.
    void Append(std::string_view name, std::string_view bytes) const;
    void CreateFolder(std::string_view name) const;
    void Rename(std::string_view name, std::string_view newName) const;
    /// A file, or a folder with all that it holds. False when there was none.
    bool Remove(std::string_view name) const;
    /// Moves what cannot be used out of the way, to the first free name of "NAME.damaged", "NAME.damaged2", ..., so
    /// that no write replaces it and no copy replaces another. Logs the new name. False, with an error logged, when it
    /// cannot be moved; true when it was, or when there was nothing.
    bool SetAside(std::string_view name) const;

private:
    /// Sets aside what stands where a folder on the way to `folder`, or `folder` itself, goes.
    void ClearTheWayTo(std::string_view folder) const;
    /// The same for the folder of a file that is written whole, for what stands in its place and cannot be read, and
    /// for what stands where its new bytes go first.
    void ClearTheWay(std::string_view name) const;

    std::filesystem::path m_Root;
};

/// Makes the folder of the player's files if need be, and keeps other games out of it for the rest of the run. A lock
/// file that cannot be used is set aside; where even that fails, the game goes on unlocked, with an error logged. Links
/// in the folder, at any depth, which lead out of it, are set aside too.
void OpenDataFolder(const std::filesystem::path& path);
/// Throws when none is open.
const Folder& DataFolder();

} // namespace engine

#include "engine/platform/file_system.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/errors.hpp"

namespace engine::FileSystem {
namespace {

/// Not part of the run: a disk stays full when the game restarts.
std::function<bool(const Path&)> g_DiskIsFullFor;

[[noreturn]] void Fail(std::string_view action, const Path& path, int code = errno) {
    throw Error("cannot {} {}: {}", action, path.string(), std::strerror(code));
}

std::string Temporary(const Path& path) { return path.string() + ".tmp"; }

class OpenFile {
public:
    OpenFile(const Path& path, int flags) : m_Descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~OpenFile() {
        if (IsOpen()) close(m_Descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return m_Descriptor >= 0; }
    int Descriptor() const { return m_Descriptor; }
    int Release() { return std::exchange(m_Descriptor, -1); }

private:
    int m_Descriptor;
};

void WriteAll(const OpenFile& file, const Path& path, std::string_view bytes) {
    if (!file.IsOpen()) Fail("write", path);
    const bool diskIsFull = g_DiskIsFullFor && g_DiskIsFullFor(path);
    if (diskIsFull) bytes.remove_suffix(bytes.size() / 2);
    while (!bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            Fail("write", path);
        }
    }
    if (diskIsFull) Fail("write", path, ENOSPC);
}

} // namespace

std::optional<std::string> Read(const Path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("read", path);
    }
    std::string bytes;
    char buffer[1 << 16];
    while (const ssize_t size = read(file.Descriptor(), buffer, sizeof buffer)) {
        if (size > 0) {
            bytes.append(buffer, size);
        } else if (errno != EINTR) {
            Fail("read", path);
        }
    }
    return bytes;
}

void Replace(const std::vector<Replacement>& replacements) {
    try {
        for (const auto& [path, bytes] : replacements) {
            CreateFolders(path.parent_path());
            const OpenFile file(Temporary(path), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
            WriteAll(file, path, bytes);
            if (fsync(file.Descriptor()) != 0) Fail("write", path);
        }
        for (const auto& [path, bytes] : replacements) {
            if (rename(Temporary(path).c_str(), path.c_str()) != 0) Fail("write", path);
        }
    } catch (const Error&) {
        for (const auto& [path, bytes] : replacements) unlink(Temporary(path).c_str());
        throw;
    }
}

void FinishReplacing(const Path& path) {
    if (rename(Temporary(path).c_str(), path.c_str()) != 0 && errno != ENOENT) Fail("write", path);
}

void Append(const Path& path, std::string_view bytes) {
    CreateFolders(path.parent_path());
    WriteAll(OpenFile(path, O_WRONLY | O_CREAT | O_APPEND), path, bytes);
}

void CreateFolders(const Path& folder) {
    std::error_code ignored;
    if (folder.empty() || is_directory(folder, ignored)) return;
    if (folder.has_relative_path()) CreateFolders(folder.parent_path());
    if (mkdir(folder.c_str(), S_IRWXU) == 0) return;
    const int code = errno;
    if (!is_directory(folder, ignored)) Fail("make the folder", folder, code);
}

void SimulateFullDisk(std::function<bool(const Path&)> fails) { g_DiskIsFullFor = std::move(fails); }

Path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Path UserDataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && Path(folder).is_absolute()) return folder;
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share";
    throw Error("there is no home folder to keep the game's data in");
}

FolderLock::FolderLock(const Path& folder) {
    OpenFile file(folder / ".lock", O_RDWR | O_CREAT);
    if (!file.IsOpen()) Fail("use the data folder", folder);
    if (flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) throw Error("the data folder {} is in use by another game", folder.string());
        Fail("lock the data folder", folder);
    }
    m_Descriptor = file.Release();
}

FolderLock::~FolderLock() { close(m_Descriptor); }

} // namespace engine::FileSystem

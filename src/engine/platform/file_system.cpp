/*
 * Reads, writes and locks files through POSIX calls, which give control over links, flushing and
 * error codes. OpenFile owns a descriptor for the length of a scope, and RequirePlain vets what
 * was opened with kPlain before its content is used. Replace writes all the new contents to
 * temporary files before it renames the first, and FinishReplacing completes a rename that an
 * interrupted run left behind. Failures are thrown as errors that name the path.
 */
#include "engine/platform/file_system.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/core/errors.hpp"

namespace engine::FileSystem {
namespace {

/// Not part of the run: a disk stays full when the game restarts.
std::function<bool(const Path&)> g_DiskIsFullFor;

// The default reads errno at the call, so nothing that may change errno should come between the
// failed operation and this.
[[noreturn]] void Fail(std::string_view action, const Path& path, int code = errno) {
    throw Error("cannot {} {}: {}", action, path.string(), std::strerror(code));
}

std::string Temporary(const Path& path) { return path.string() + std::string(kTemporary); }

// ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
bool IsMissing(int code) { return code == ENOENT || code == ENOTDIR; }

/// What opening a file of the game's own gives when the file is there but of a kind or with rights that it cannot use.
bool IsRefusal(int code) {
    // ELOOP is how O_NOFOLLOW reports a link, and ENXIO how O_NONBLOCK reports a pipe that nobody
    // reads.
    return code == ELOOP || code == EISDIR || code == EACCES || code == EPERM || code == ENXIO || code == ENODEV;
}

/// For a file of the game's own: a link is refused, and a pipe or a device neither waits nor blocks.
constexpr int kPlain = O_NOFOLLOW | O_NONBLOCK;

class OpenFile {
public:
    // A file created here is for its owner only, and O_CLOEXEC keeps programs started later from
    // inheriting the descriptor.
    OpenFile(const Path& path, int flags) : m_Descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~OpenFile() {
        if (IsOpen()) close(m_Descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return m_Descriptor >= 0; }
    int Descriptor() const { return m_Descriptor; }
    // Leaves -1 behind, so the destructor closes nothing and the caller must close the descriptor.
    int Release() { return std::exchange(m_Descriptor, -1); }

private:
    int m_Descriptor;
};

/// For a file opened with kPlain: throws unless it is open and a plain file (and, where it is `alone`, one that no
/// other name shares), and gives its size.
std::uintmax_t RequirePlain(const OpenFile& file, const Path& path, std::string_view action, bool alone = false) {
    if (!file.IsOpen()) {
        // Still the code from opening the file, so callers must check right after the open.
        const int code = errno;
        if (!IsRefusal(code)) Fail(action, path, code);
        throw UnusableFile("cannot {} {}: {}", action, path.string(),
                           code == ELOOP ? "it is a link" : std::strerror(code));
    }
    struct stat status {};
    // Asks the descriptor and not the path, so the answer holds for the very file that was opened,
    // even if the name has since been given to another.
    if (fstat(file.Descriptor(), &status) != 0) Fail(action, path);
    if (!S_ISREG(status.st_mode)) throw UnusableFile("cannot {} {}: it is not a plain file", action, path.string());
    if (alone && status.st_nlink > 1) {
        throw UnusableFile("cannot {} {}: it is also linked elsewhere", action, path.string());
    }
    return static_cast<std::uintmax_t>(status.st_size);
}

std::string ReadAll(const OpenFile& file, const Path& path, std::uintmax_t limit) {
    std::string bytes;
    char buffer[1 << 16];
    // Zero marks the end of the file. A failure gives -1, which also enters the loop, where an
    // interrupted call is tried again.
    while (const ssize_t size = read(file.Descriptor(), buffer, sizeof buffer)) {
        if (size > 0) {
            bytes.append(buffer, size);
            // Checked while reading, because a file can grow after its size was taken.
            if (bytes.size() > limit)
                throw UnusableFile("cannot read {}: it is larger than {} bytes", path.string(), limit);
        } else if (errno != EINTR) {
            Fail("read", path);
        }
    }
    return bytes;
}

void WriteAll(const OpenFile& file, const Path& path, std::string_view bytes) {
    if (!file.IsOpen()) Fail("write", path);
    const bool diskIsFull = g_DiskIsFullFor && g_DiskIsFullFor(path);
    // Imitates a disk that fills up midway: of 9 bytes, 5 are written before the error below.
    if (diskIsFull) bytes.remove_suffix(bytes.size() / 2);
    while (!bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written >= 0) {
            // A write may take only part of the bytes; the loop goes on with the rest.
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
        if (IsMissing(errno)) return std::nullopt;
        Fail("read", path);
    }
    return ReadAll(file, path, std::numeric_limits<std::uintmax_t>::max());
}

std::optional<std::string> ReadPlainFile(const Path& path) {
    const OpenFile file(path, O_RDONLY | kPlain);
    if (!file.IsOpen() && IsMissing(errno)) return std::nullopt;
    if (RequirePlain(file, path, "read") > kMaxPlainFileBytes) {
        throw UnusableFile("cannot read {}: it is larger than {} bytes", path.string(), kMaxPlainFileBytes);
    }
    return ReadAll(file, path, kMaxPlainFileBytes);
}

void Replace(const std::vector<Replacement>& replacements) {
    // Only those that were made here are removed again: another's file that stood in the way is left as it was.
    std::size_t made = 0;
    try {
        for (const auto& [path, bytes] : replacements) {
            CreateFolders(path.parent_path());
            // Always a new file, so that no link or file that stands there is written through.
            const OpenFile file(Temporary(path), O_WRONLY | O_CREAT | O_EXCL | kPlain);
            if (!file.IsOpen() && errno == EEXIST) {
                throw UnusableFile("cannot write {}: something stands at {}", path.string(), Temporary(path));
            }
            RequirePlain(file, path, "write");
            // Counted before the writing, so that a file left half written is removed too.
            ++made;
            WriteAll(file, path, bytes);
            // The content must be on the disk before the rename, or a power cut could leave the
            // final name on an incomplete file.
            if (fsync(file.Descriptor()) != 0) Fail("write", path);
        }
        // Starts only when every temporary file is complete, so a failed write leaves the old
        // files untouched. Each rename is atomic, but the group is not; FinishReplacing serves a
        // run that stopped in between.
        for (const auto& [path, bytes] : replacements) {
            if (rename(Temporary(path).c_str(), path.c_str()) != 0) Fail("write", path);
        }
    } catch (const Error&) {
        // Those already renamed no longer exist under this name, and the failure to remove them is
        // ignored.
        for (std::size_t index = 0; index < made; ++index) unlink(Temporary(replacements[index].file).c_str());
        throw;
    }
}

void FinishReplacing(const Path& path) {
    // ENOENT means that no temporary file is waiting, the usual case.
    if (rename(Temporary(path).c_str(), path.c_str()) != 0 && errno != ENOENT) Fail("write", path);
}

void Append(const Path& path, std::string_view bytes) {
    CreateFolders(path.parent_path());
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | kPlain);
    // Appending changes the file in place, so another name for it would see the change as well;
    // Replace always makes a new file and needs no such check.
    RequirePlain(file, path, "write", true);
    WriteAll(file, path, bytes);
}

void CreateFolders(const Path& folder) {
    std::error_code ignored;
    if (folder.empty() || is_directory(folder, ignored)) return;
    // Parents come first: for a/b/c this makes a, then a/b. An empty path or the root ends the
    // recursion.
    if (folder.has_relative_path()) CreateFolders(folder.parent_path());
    if (mkdir(folder.c_str(), S_IRWXU) == 0) return;
    // Kept because the check below may change errno. Another process may have made the folder
    // meanwhile, which counts as success.
    const int code = errno;
    if (!is_directory(folder, ignored)) Fail("make the folder", folder, code);
}

void SimulateFullDisk(std::function<bool(const Path&)> fails) { g_DiskIsFullFor = std::move(fails); }

Path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Path UserDataFolder() {
    // A relative path here is ignored, and HOME decides: /home/player gives
    // /home/player/.local/share.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && Path(folder).is_absolute()) return folder;
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share";
    throw Error("there is no home folder to keep the game's data in");
}

FolderLock::FolderLock(const Path& folder) {
    const Path path = folder / ".lock";
    OpenFile file(path, O_RDWR | O_CREAT | kPlain);
    // Refusals are left to RequirePlain, which says what is wrong with the lock file itself.
    if (!file.IsOpen() && !IsRefusal(errno)) Fail("use the data folder", folder);
    RequirePlain(file, path, "use");
    // LOCK_NB fails at once instead of waiting for the other game. The system drops the lock when
    // the process ends, so a leftover .lock file blocks nobody.
    if (flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) throw Error("the data folder {} is in use by another game", folder.string());
        Fail("lock the data folder", folder);
    }
    // The lock lasts as long as the descriptor is open, so it passes to the FolderLock; on the
    // errors above, OpenFile closes it.
    m_Descriptor = file.Release();
}

FolderLock::~FolderLock() { close(m_Descriptor); }

} // namespace engine::FileSystem

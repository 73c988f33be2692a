/*
 * Reads and changes files below one root by name, and opens the game's data folder. Names go
 * through PathOf, which refuses steps such as "..". Methods that change the disk first call
 * ClearTheWay or ClearTheWayTo, which set aside links and other things that block the path.
 * OpenDataFolder has to run before DataFolder is used: it takes the lock, sets links aside and
 * finishes an interrupted write, in that order.
 */
#include "engine/storage/folder.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/parse.hpp"
#include "engine/core/run_state.hpp"
#include "engine/platform/file_system.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct OpenFolder {
    std::optional<FileSystem::FolderLock> lock;
    std::optional<Folder> folder;
};

RunState<OpenFolder> g_Data;

/// Lists the files of a WriteTogether, from when all their new bytes are on the disk until all are in place.
constexpr std::string_view kJournal = ".journal";
constexpr std::string_view kLock = ".lock";

/// One lock for the run: one that cannot be used is set aside once for a new one.
void Lock(const Folder& folder) {
    // Only UnusableFile is dealt with here; other failures reach the caller of OpenDataFolder. If
    // the second try fails as well, the game goes on without a lock.
    for (bool isFirst = true;; isFirst = false) {
        try {
            g_Data->lock.emplace(folder.Root());
            return;
        } catch (const FileSystem::UnusableFile& failure) {
            if (isFirst && folder.Exists(kLock) && folder.SetAside(kLock)) continue;
            return Log::Error("The data folder is used without a lock: {}", failure.what());
        }
    }
}

/// Deeper than the game keeps its files; a walk goes no further.
constexpr int kDeepest = 8;

/// A link leads out of the folder: what the game wrote through one of its folders would land elsewhere, at any depth.
/// Those set aside before stay as they are.
void SetAsideLinks(const Folder& data, const std::string& inside = {}, int depth = 0) {
    std::error_code ignored;
    for (const std::string& entry : (inside.empty() ? data : data.Subfolder(inside)).List()) {
        if (entry.find(".damaged") != entry.npos) continue;
        const std::string name = inside.empty() ? entry : fmt::format("{}/{}", inside, entry);
        // The status is that of the link itself, so a link to a folder does not pass for a folder
        // and the walk stays inside.
        const fs::file_status status = fs::symlink_status(data.PathOf(name), ignored);
        if (fs::is_directory(status) && depth < kDeepest) SetAsideLinks(data, name, depth + 1);
        if (!fs::is_symlink(status)) continue;
        Log::Error("The data folder holds a link: {}", name);
        data.SetAside(name);
    }
}

std::string_view FolderOf(std::string_view name) {
    const std::size_t end = name.rfind('/');
    return end == name.npos ? std::string_view() : name.substr(0, end);
}

} // namespace

bool Folder::IsPlainName(std::string_view name) {
    using namespace std::literals;
    // The sv literal keeps the zero character in the set; a plain C string would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

fs::path Folder::PathOf(std::string_view name) const {
    fs::path path = m_Root;
    std::string_view rest = name.substr(name.starts_with('/'));
    // The body runs at least once, so an empty name is refused. "a//b" and "a/../b" are refused
    // too, while one slash at the front and one at the end are tolerated.
    do {
        const std::string_view step = rest.substr(0, rest.find('/'));
        if (!IsPlainName(step)) throw Error("\"{}\" is not a valid file name", name);
        path /= step;
        rest.remove_prefix(std::min(step.size() + 1, rest.size()));
    } while (!rest.empty());
    return path;
}

bool Folder::Exists(std::string_view name) const {
    std::error_code ignored;
    // The link itself is looked at, so one that leads nowhere still counts as existing.
    return fs::exists(fs::symlink_status(PathOf(name), ignored));
}

std::optional<std::string> Folder::Read(std::string_view name) const { return FileSystem::ReadPlainFile(PathOf(name)); }

std::uintmax_t Folder::FileSize(std::string_view name) const {
    std::error_code ignored;
    const fs::path path = PathOf(name);
    return fs::is_regular_file(fs::symlink_status(path, ignored)) ? fs::file_size(path, ignored) : 0;
}

std::vector<std::string> Folder::List() const {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(m_Root, missing)) names.push_back(entry.path().filename());
    // The system lists entries in no fixed order.
    std::ranges::sort(names);
    return names;
}

void Folder::Write(std::string_view name, std::string_view bytes) const {
    ClearTheWay(name);
    try {
        // Comparing sizes is the cheap test before the contents are read, and equal contents save
        // a write. An empty save to a missing file passes the first test, as both sizes are 0, but
        // not the second, since Read then gives no value; so the file is still made.
        if (FileSize(name) == bytes.size() && Read(name) == bytes) return;
    } catch (const Error&) {
        // What cannot be read is replaced, as it would be if it differed.
    }
    FileSystem::Replace({{PathOf(name), bytes}});
}

void Folder::WriteTogether(const std::vector<File>& files) const {
    std::vector<FileSystem::Replacement> replacements;
    std::string names;
    for (const auto& [name, bytes] : files) {
        ClearTheWay(name);
        replacements.push_back({PathOf(name), bytes});
        names.append(name) += '\n';
    }
    // A single file needs no list, for there is no other that it could fail to match.
    if (files.size() < 2) return FileSystem::Replace(replacements);

    ClearTheWay(kJournal);
    replacements.insert(replacements.begin(), {PathOf(kJournal), names});
    std::error_code ignored;
    try {
        FileSystem::Replace(replacements);
    } catch (const Error&) {
        // After a failure the list must go, or the next start would try to finish a write that was
        // reported as failed. The error code keeps a second failure from hiding the first.
        fs::remove(PathOf(kJournal), ignored);
        throw;
    }
    fs::remove(PathOf(kJournal), ignored);
}

void Folder::FinishInterruptedWrite() const {
    std::optional<std::string> names;
    try {
        names = Read(kJournal);
    } catch (const std::exception& failure) {
        Log::Error("The list of an interrupted save cannot be read: {}", failure.what());
        SetAside(kJournal);
        return;
    }
    if (!names) return;
    for (const std::string_view name : SplitTrimmed(*names, '\n')) {
        try {
            // Only the folders are cleared here: ClearTheWay would also delete the temporary file
            // that the interrupted write left.
            ClearTheWayTo(FolderOf(name));
            FileSystem::FinishReplacing(PathOf(name));
        } catch (const Error& failure) {
            Log::Error("An interrupted save was not finished: {}", failure.what());
        }
    }
    // The list goes last, so that a run which ends before this point does the work again at the
    // next start. A name that failed was logged and is not tried again.
    Remove(kJournal);
}

void Folder::Append(std::string_view name, std::string_view bytes) const {
    ClearTheWayTo(FolderOf(name));
    FileSystem::Append(PathOf(name), bytes);
}

void Folder::CreateFolder(std::string_view name) const {
    // The whole name is cleared, not just its parent, as the last step has to be a folder too.
    ClearTheWayTo(name);
    FileSystem::CreateFolders(PathOf(name));
}

void Folder::Rename(std::string_view name, std::string_view newName) const {
    // Both paths are cleared, for a link in either would take the move outside the root.
    ClearTheWayTo(FolderOf(name));
    ClearTheWayTo(FolderOf(newName));
    const fs::path target = PathOf(newName);
    FileSystem::CreateFolders(target.parent_path());
    fs::rename(PathOf(name), target);
}

bool Folder::Remove(std::string_view name) const {
    ClearTheWayTo(FolderOf(name));
    return fs::remove_all(PathOf(name)) > 0;
}

bool Folder::SetAside(std::string_view name) const {
    // Nothing there means that the way is free, so this counts as success.
    if (!Exists(name)) return true;
    std::string aside = fmt::format("{}.damaged", name);
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", name, number);
    try {
        Rename(name, aside);
    } catch (const std::exception& failure) {
        Log::Error("{} could not be set aside: {}", name, failure.what());
        return false;
    }
    Log::Warning("{} is kept as {}", name, aside);
    return true;
}

void Folder::ClearTheWayTo(std::string_view folder) const {
    folder.remove_prefix(folder.starts_with('/'));
    std::error_code ignored;
    for (std::size_t end = 0; end < folder.size(); ++end) {
        // For "a/b/c" the steps are "a", "a/b" and "a/b/c".
        end = std::min(folder.find('/', end), folder.size());
        const std::string_view step = folder.substr(0, end);
        const fs::file_status status = fs::symlink_status(PathOf(step), ignored);
        // Below a missing step nothing can be in the way.
        if (!fs::exists(status) && !fs::is_symlink(status)) return;
        if (fs::is_directory(status)) continue;
        Log::Error("The data folder holds {} where a folder goes: {}", fs::is_symlink(status) ? "a link" : "a file",
                   step);
        SetAside(step);
        // The first obstacle ends the walk, since it was no folder and nothing of this path lay
        // inside it.
        return;
    }
}

void Folder::ClearTheWay(std::string_view name) const {
    ClearTheWayTo(FolderOf(name));
    std::error_code ignored;
    const fs::path path = PathOf(name);
    const fs::file_status status = fs::symlink_status(path, ignored);
    // A pipe, a folder or a file too large to read is kept, as all that the game cannot use; a link is replaced, not
    // followed.
    if (fs::exists(status) && !fs::is_symlink(status) &&
        (!fs::is_regular_file(status) || fs::file_size(path, ignored) > FileSystem::kMaxPlainFileBytes)) {
        Log::Error("The data folder holds what cannot be saved over: {}", name);
        SetAside(name);
    }
    const std::string temporary = fmt::format("{}{}", name, FileSystem::kTemporary);
    // This needs lstat because fs::file_status does not tell the number of hard links.
    struct stat temporaryStatus {};
    if (lstat(PathOf(temporary).c_str(), &temporaryStatus) != 0) return;
    // A plain file of its own is what a write cut short left behind; nothing else has its bytes.
    if (S_ISREG(temporaryStatus.st_mode) && temporaryStatus.st_nlink == 1 && unlink(PathOf(temporary).c_str()) == 0) {
        return;
    }
    Log::Error("The data folder holds something where a save goes: {}", temporary);
    SetAside(temporary);
}

void OpenDataFolder(const fs::path& path) {
    // An absolute root stays the same when the working directory changes.
    const fs::path root = fs::absolute(path);
    g_Data->folder.reset();
    g_Data->lock.reset();
    FileSystem::CreateFolders(root);
    const Folder folder(root);
    // The lock comes before the steps that move or replace files.
    Lock(folder);
    SetAsideLinks(folder);
    g_Data->folder.emplace(folder).FinishInterruptedWrite();
}

// The reference is good until the next OpenDataFolder.
const Folder& DataFolder() { return Require(g_Data->folder, "the data folder"); }

} // namespace engine

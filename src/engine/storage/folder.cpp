#include "engine/storage/folder.hpp"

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

/// A link leads out of the folder: what the game wrote through one of its folders would land elsewhere. Those set
/// aside before stay as they are.
void SetAsideLinks(const Folder& folder) {
    std::error_code ignored;
    for (const std::string& name : folder.List()) {
        if (name.find(".damaged") != name.npos || !fs::is_symlink(fs::symlink_status(folder.PathOf(name), ignored)))
            continue;
        Log::Error("The data folder holds a link: {}", name);
        folder.SetAside(name);
    }
}

} // namespace

bool Folder::IsPlainName(std::string_view name) {
    using namespace std::literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

fs::path Folder::PathOf(std::string_view name) const {
    fs::path path = m_Root;
    std::string_view rest = name.substr(name.starts_with('/'));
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
    std::ranges::sort(names);
    return names;
}

void Folder::Write(std::string_view name, std::string_view bytes) const {
    try {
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
        replacements.push_back({PathOf(name), bytes});
        names.append(name) += '\n';
    }
    if (files.size() < 2) return FileSystem::Replace(replacements);

    replacements.insert(replacements.begin(), {PathOf(kJournal), names});
    std::error_code ignored;
    try {
        FileSystem::Replace(replacements);
    } catch (const Error&) {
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
            FileSystem::FinishReplacing(PathOf(name));
        } catch (const Error& failure) {
            Log::Error("An interrupted save was not finished: {}", failure.what());
        }
    }
    Remove(kJournal);
}

void Folder::Append(std::string_view name, std::string_view bytes) const { FileSystem::Append(PathOf(name), bytes); }

void Folder::CreateFolder(std::string_view name) const { FileSystem::CreateFolders(PathOf(name)); }

void Folder::Rename(std::string_view name, std::string_view newName) const {
    const fs::path target = PathOf(newName);
    FileSystem::CreateFolders(target.parent_path());
    fs::rename(PathOf(name), target);
}

bool Folder::Remove(std::string_view name) const { return fs::remove_all(PathOf(name)) > 0; }

bool Folder::SetAside(std::string_view name) const {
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

void OpenDataFolder(const fs::path& path) {
    const fs::path root = fs::absolute(path);
    g_Data->folder.reset();
    g_Data->lock.reset();
    FileSystem::CreateFolders(root);
    const Folder folder(root);
    Lock(folder);
    SetAsideLinks(folder);
    g_Data->folder.emplace(folder).FinishInterruptedWrite();
}

const Folder& DataFolder() { return Require(g_Data->folder, "the data folder"); }

} // namespace engine

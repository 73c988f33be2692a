/*
 * Creates a uniquely named folder under the system's temporary directory and removes it with its
 * contents on destruction; also switches the simulated full disk on and off.
 */
#include "support/temp_folder.hpp"

#include <cstdlib>

#include "engine/core/errors.hpp"
#include "engine/platform/file_system.hpp"

namespace qb::test {
namespace {

std::filesystem::path MakeFolder() {
    // mkdtemp overwrites the X's in place, so the string must be writable.
    std::string path = std::filesystem::temp_directory_path() / "quillbrook-XXXXXX";
    if (!mkdtemp(path.data())) throw engine::Error("cannot make {}", path);
    return path;
}

} // namespace

TempFolder::TempFolder() : Folder(MakeFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Root(), ignored);
}

FullDisk::FullDisk(std::string part) {
    engine::FileSystem::SimulateFullDisk([part](const auto& path) { return path.string().find(part) != part.npos; });
}

FullDisk::~FullDisk() { engine::FileSystem::SimulateFullDisk(nullptr); }

} // namespace qb::test

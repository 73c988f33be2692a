/*
 * Makes a uniquely named directory under the system's temporary path and removes it with its
 * contents on destruction.
 */
#include "drive/temp_folder.hpp"

#include <cstdlib>

#include "engine/core/errors.hpp"

namespace qb {
namespace {

std::filesystem::path MakeFolder() {
    std::string path = std::filesystem::temp_directory_path() / "quillbrook-XXXXXX";
    if (!mkdtemp(path.data())) throw engine::Error("cannot make {}", path);
    return path;
}

} // namespace

TempFolder::TempFolder() : Folder(MakeFolder()) {}

TempFolder::~TempFolder() {
    // A destructor must not throw, so removal errors end here.
    std::error_code ignored;
    std::filesystem::remove_all(Root(), ignored);
}

} // namespace qb

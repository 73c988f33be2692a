#pragma once

#include "engine/storage/folder.hpp"

namespace qb {

/// A new, empty folder that goes with this object.
class TempFolder : public engine::Folder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

} // namespace qb

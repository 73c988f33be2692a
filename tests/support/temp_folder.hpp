#pragma once

#include "engine/storage/folder.hpp"

namespace qb::test {

/// A new, empty folder that goes with this object.
class TempFolder : public engine::Folder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

/// While it lives, every write to a file whose path contains `part` stops half-way.
class FullDisk {
public:
    explicit FullDisk(std::string part = {});
    ~FullDisk();
};

} // namespace qb::test

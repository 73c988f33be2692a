#pragma once

#include <string>

#include "engine/platform/file_system.hpp"

namespace qb::test {

/// While it lives, every write to a file whose path contains `part` stops half-way.
class FullDisk {
public:
    explicit FullDisk(const std::string& part = {}) {
        engine::FileSystem::SimulateFullDisk(
            [part](const auto& path) { return path.string().find(part) != part.npos; });
    }
    ~FullDisk() { engine::FileSystem::SimulateFullDisk(nullptr); }
};

} // namespace qb::test

#pragma once

#include "framework/save/data_full.hpp"
#include "framework/save/file_group.hpp"

namespace qb {

/// Keeps a whole save in "Data/save.json". Failures are logged and give false.
class FileDataLoader {
public:
    /// Adds the file's entries to `data`. A file that cannot be read is set aside.
    bool Load(DataFull& data);
    bool Save(const DataFull& data);

private:
    FileGroup m_File;
};

} // namespace qb

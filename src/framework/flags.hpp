#pragma once

#include <functional>
#include <string_view>

namespace qb::Flags {

/// Reads a number of the flags sheet: the value of the key, or the fallback where the sheet has none.
using Reader = std::function<int(std::string_view key, int fallback)>;

/// The balance hands over its reader as the program starts (`content/resources/flags_reader.cpp`), so that the saves
/// can follow the switches of the flags sheet without knowing the sheets.
void SetReader(Reader reader);
/// Throws, as the sheet itself does, while the flags cannot be read.
int GetInt(std::string_view key, int fallback = 0);

} // namespace qb::Flags

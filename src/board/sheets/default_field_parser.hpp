#pragma once

#include "board/model/gi_data.hpp"

namespace qb::DefaultFieldParser {

/// Reads a starting board. The sheet looks like the board: columns "1" to "N", the top row first, an item's text in
/// each cell that is not free.
GIDataList ParseCSV(std::string_view csv);

} // namespace qb::DefaultFieldParser

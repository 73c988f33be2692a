#pragma once

#include "board/model/gi_data.hpp"
#include "content/resources/holidays.hpp"

namespace qb::DefaultFieldParser {

/// Reads a starting board. The sheet looks like the board: columns "1" to "N", the top row first, an item's text in
/// each cell that is not free.
GIDataList ParseCSV(std::string_view csv);

/// The story's board, a festival's and a holiday's, as new players find them; null without the sheet.
std::shared_ptr<GIDataList> GetDefaultFieldConfig();
std::shared_ptr<GIDataList> GetDefaultFieldEventConfig(std::string_view eventName);
std::shared_ptr<GIDataList> GetDefaultFieldHolidayConfig(Holidays holiday);

} // namespace qb::DefaultFieldParser

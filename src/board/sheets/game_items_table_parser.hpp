#pragma once

#include "board/model/gi_config.hpp"
#include "board/sheets/bubble_list_config.hpp"

namespace qb::GameItemsTableParser {

/// Reads the items sheet: one type for each row that has a chain and a level, with one module for each column group
/// that is switched on. Throws when a column that it needs is missing, or an item's text is malformed.
GIBigConfig ParseCSV(std::string_view csv, const BubbleListConfig& bubbleList);
/// The items sheet as the game has it, with its bubble list; throws without the bubble list, which is part of every
/// merge.
std::shared_ptr<GIBigConfig> GetGameItemsConfig();

} // namespace qb::GameItemsTableParser

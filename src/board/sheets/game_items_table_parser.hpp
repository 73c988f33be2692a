#pragma once

#include "board/model/gi_config.hpp"
#include "board/sheets/bubble_list_config.hpp"

namespace qb::GameItemsTableParser {

/// Reads the items sheet: one type for each row that has a chain and a level, with one module for each column group
/// that is switched on (`ItemModules`). A group that the sheet lacks reads as its module on no item. Throws when a
/// column that it needs is missing from a group that the sheet has, or an item's text is malformed.
GIBigConfig ParseCSV(std::string_view csv, const BubbleListConfig& bubbleList);
/// The sheet's column groups that neither an item nor any module reads, in the sheet's order.
std::vector<std::string> UnreadGroups(std::string_view csv);
/// The items sheet as the game has it, with its bubble list; throws without the bubble list, which is part of every
/// merge.
std::shared_ptr<GIBigConfig> GetGameItemsConfig();

} // namespace qb::GameItemsTableParser

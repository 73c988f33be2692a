#pragma once

#include "board/model/gi_key.hpp"
#include "framework/prelude.hpp"

namespace qb {

class TableRow;

/// How a step's item leads to the one before it. The names are those of the sheet, and parts of localization keys.
enum class FindMeAction { None, spawn, merge, Reward, market, autospawn, transform, takeover };
DESCRIBE_ENUM(FindMeAction, None, spawn, merge, Reward, market, autospawn, transform, takeover)

/// One step of a route.
struct FindMeNode {
    FindMeAction action = FindMeAction::None;
    GIKey key;
};

/// One way to get an item. Its steps lead from the item back to its source.
struct FindMeConfig {
    GIKey itemKey;
    std::vector<FindMeNode> findMeNodes;
};

using FindMeRoutes = std::vector<FindMeConfig>;

/// Each item's routes, in the order of the sheet's rows.
struct FindMeBigConfig {
    std::map<GIKey, FindMeRoutes> dict;
};

namespace FindMeParser {
/// Rows without an item are skipped.
FindMeBigConfig ParseFindMeBigConfig(std::string_view text);
/// The first step with neither an item nor an action ends the route.
FindMeConfig BuildFindMeConfig(const TableRow& row);
/// Null without the sheet.
std::shared_ptr<FindMeBigConfig> GetFindMeConfig();
} // namespace FindMeParser

} // namespace qb

#pragma once

#include "board/model/module_configs.hpp"

namespace qb {

struct ItemCohort {
    ItemPattern item;
    int Waight = 0;
};

/// A weighted list of items that chests draw from.
using Cohort = std::vector<ItemCohort>;

/// How many items a chest draws from one cohort.
struct AmountIDCohort {
    int Amount = 0;
    std::string CohorID;
};

/// The draws of each daily chest.
struct DailyIDConfig {
    OrderedMap<GIKey, std::vector<AmountIDCohort>> DailyChestCahort;
};

/// The cohorts by id.
struct DailyCohortCompositionConfig {
    OrderedMap<std::string, Cohort> CohortComposition;
};

/// Reads the two sheets.
namespace DailyChestCSVParser {

DailyIDConfig ParceCSVID(std::string_view sheet);
DailyCohortCompositionConfig ParseCSVCohort(std::string_view sheet);
/// Null without the sheet.
std::shared_ptr<DailyIDConfig> GetDailyCohortIDConfig();
std::shared_ptr<DailyCohortCompositionConfig> GetDailyCohortCompositionConfig();

} // namespace DailyChestCSVParser
} // namespace qb

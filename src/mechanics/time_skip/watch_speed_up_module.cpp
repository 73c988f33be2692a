/*
 * Describes how the sheet's row for a time-skip item becomes its configuration, and registers the
 * type of the item's saved data.
 */
#include "board/sheets/item_modules.hpp"

namespace qb {
namespace {

/// The booster window explains the hourglass.
const ItemModule<ModuleConfigs::WatchSpeedUp> kWatchSpeedUp("WatchSpeedUp",
                                                            [](const ModuleCells& cells, auto& watch) {
                                                                // In seconds, 60 * 60: an item whose Value cell is
                                                                // left blank skips one hour.
                                                                constexpr int kHourSkipped = 3600;
                                                                watch.timeSpeedUp = cells.Number(
                                                                    "Value", Ranges::kAtLeast0, kHourSkipped);
                                                            },
                                                            {.texts = {"item/{0}/info"}});

} // namespace

REGISTER(ModuleDatas::SpeedUpWatcher);

} // namespace qb

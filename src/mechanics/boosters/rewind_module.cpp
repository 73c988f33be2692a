/*
 * Connects the rewind's sheet cells to its config, gives the item its info text and registers the
 * rewind's data type.
 */
#include "board/sheets/item_modules.hpp"
#include "content/localization/localization.hpp"

namespace qb {
namespace {

const ItemModule<ModuleConfigs::Rewind> kRewind("Rewind",
                                                [](const ModuleCells& cells, auto& rewind) {
                                                    // The store must be at least 0, and 0 is also the
                                                    // fallback value.
                                                    rewind.maxTimeRewind =
                                                        cells.Number("ValueRewind", Ranges::kAtLeast0, 0.0f);
                                                },
                                                {.info = [](const GameItem&) { return Localize("Rewind1/info"); },
                                                 .texts = {"item/{0}/info"}});

} // namespace

REGISTER(ModuleDatas::Rewind);

} // namespace qb

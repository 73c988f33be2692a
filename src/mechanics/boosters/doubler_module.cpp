/*
 * Registers the Doubler module and its record. The info callback ignores its argument, so the text
 * is the same whichever item asks.
 */
#include "mechanics/boosters/doubler_module.hpp"

#include "board/sheets/item_modules.hpp"
#include "content/localization/localization.hpp"

namespace qb {
namespace {

const ItemModule<ModuleConfigs::Doubler> kDoubler("Doubler",
                                                  {.info = [](const GameItem&) { return Localize("Duplicate1/info"); },
                                                   .texts = {"item/{0}/info"}});

} // namespace

REGISTER(ModuleDatas::Doubler);

} // namespace qb

/*
 * Registers the Joker module and its record, with one info text for whichever item asks, since the
 * callback ignores its argument.
 */
#include "mechanics/boosters/joker_module.hpp"

#include "board/sheets/item_modules.hpp"
#include "content/localization/localization.hpp"

namespace qb {
namespace {

const ItemModule<ModuleConfigs::Joker> kJoker("Joker", {.info = [](const GameItem&) { return Localize("Joker1/info"); },
                                                        .texts = {"item/{0}/info"}});

} // namespace

REGISTER(ModuleDatas::Joker);

} // namespace qb

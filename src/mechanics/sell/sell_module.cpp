/*
 * Reads an item's sale price and its high-level protection from the sheet, and registers the
 * module's data type.
 */
#include "mechanics/sell/sell_module.hpp"

#include "board/sheets/item_modules.hpp"

namespace qb {
namespace {

const ItemModule<ModuleConfigs::Sell> kSell("Sell", [](const ModuleCells& cells, auto& sell) {
    sell.price = cells.Number("Price", Ranges::kAtLeast0, 1);
    sell.cantBeSoldAtHighLevel = cells.Flag("CantBeSoldAtHighLevel");
});

} // namespace

REGISTER(ModuleDatas::Sell);

} // namespace qb

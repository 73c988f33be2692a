/*
 * Reads a building's frame colour from its sheet cells, and tells from the amounts left in its
 * recipe whether it is complete.
 */
#include "mechanics/take_over/take_over_module.hpp"

#include "board/sheets/item_modules.hpp"

namespace qb {
namespace {

const ItemModule<ModuleConfigs::TakeOver> kTakeOver("TakeOver", [](const ModuleCells& cells, auto& building) {
    building.type = cells.Get("Color", TypeTask::Blue);
});

} // namespace

REGISTER(ModuleDatas::TakeOver);

namespace ModuleDatas {

std::shared_ptr<Base> TakeOver::Copy() const {
    const auto copy = Twin();
    copy->canSpawn = false;
    return copy;
}

bool TakeOver::CanSpawn() const {
    // An empty list is refused by itself, for all_of holds for it. Amounts of 0 and 0 pass, 0 and
    // 2 do not.
    const auto& items = recipeInfo.currentRecipe.itemsRecipe;
    return !items.empty() && std::ranges::all_of(items, [](const ItemRecipeData& item) { return item.amount == 0; });
}

} // namespace ModuleDatas
} // namespace qb

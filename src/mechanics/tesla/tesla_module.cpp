/*
 * Reads a Tesla's settings from its sheet cells and picks the info text that fits its state.
 */
#include "board/field/game_item.hpp"
#include "board/sheets/item_modules.hpp"
#include "content/localization/localization.hpp"

namespace qb {
namespace {

void ReadTesla(const ModuleCells& cells, ModuleConfigs::Tesla& tesla) {
    // Without a value the multiplier is 1 and the life is 0 seconds; a Tesla has no fate at its
    // end unless DestroyType gives one.
    tesla.multiplier = cells.Number("Multiplier", Ranges::kAtLeast0, 1.0f);
    tesla.lifeTime = cells.Number("Time", Ranges::kAtLeast0, 0.0f);
    tesla.destroyType = cells.Get("DestroyType", GIDestroyType::None);
    tesla.destroyResult = cells.Item("DestroyResult");
}

std::optional<std::string> DescribeTesla(const GameItem& item) {
    const auto tesla = item.Data()->GetModule<ModuleDatas::Tesla>();
    if (!tesla) return {};
    // For a key K this looks up K_active/info once activated and K/info before.
    return Localize(fmt::format("{}{}/info", item.Key(), tesla->activated ? "_active" : ""));
}

const ItemModule<ModuleConfigs::Tesla> kTesla(
    "Tesla", ReadTesla,
    {.info = DescribeTesla, .texts = {"{0}/info", "{0}_active/info", "item/{1}/info1", "item/{1}/info2"}});

} // namespace

REGISTER(ModuleDatas::Tesla);

} // namespace qb

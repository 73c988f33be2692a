/*
 * Reads an auto-spawner's cells: the shared producer cells first, then its own, with StartAmount
 * falling back to 0 and SecPrice to kDefaultSecPrice.
 */
#include "board/sheets/item_modules.hpp"

namespace qb {
namespace {

const ItemModule<ModuleConfigs::AutoSpawn> kAutoSpawn("AutoSpawn", [](const ModuleCells& cells, auto& producer) {
    ReadProducer(cells, producer);
    producer.startAmount = cells.Number("StartAmount", Ranges::kAtLeast0, 0);
    producer.secPrice = cells.Number("SecPrice", Ranges::kAtLeast0, ItemModules::kDefaultSecPrice);
    producer.destroyResult = cells.Item("DestroyResult");
});

} // namespace

REGISTER(ModuleDatas::AutoSpawn);

} // namespace qb

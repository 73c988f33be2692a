/*
 * Reads a click spawner's settings from the item sheet and words what a tap on it will cost.
 */
#include "board/field/game_item.hpp"
#include "board/sheets/item_modules.hpp"
#include "content/localization/localization.hpp"

namespace qb {
namespace {

using Ranges::kAtLeast0;

void ReadClickSpawn(const ModuleCells& cells, ModuleConfigs::ClickSpawn& producer) {
    // Has to come first, because StartAmount falls back on maxAmount, so a producer without a
    // start amount begins full.
    ReadProducer(cells, producer);
    producer.startAmount = cells.Number("StartAmount", kAtLeast0, producer.maxAmount);
    producer.energyPrice = cells.Number("Energy", kAtLeast0, 1);
    producer.canRestore = cells.Flag("Restores");
    producer.speedUpMul = cells.Number("SecPrice", kAtLeast0, ItemModules::kDefaultSecPrice);
    producer.destroyResult = cells.Pool("DestroyResult");
    producer.spawnOrder = cells.Flag("SpawnOrder");
    producer.resetPrice = cells.Number("RestPrice", kAtLeast0, 0);
    // Charges that a crystal purchase adds.
    producer.resetCount = cells.Number("RestCount", kAtLeast0, 0);
    // Charges that the restore service adds for an advertisement; the standard restore gives
    // restoreAmount instead.
    producer.resetAmountAds = cells.Number("RestAmAds", kAtLeast0, 0);
    // How many advertisements the restore service allows a producer before the count is renewed,
    // which happens when it is full.
    producer.resetAdsCharge = cells.Number("RestAdsCharge", kAtLeast0, 0);
}

/// What a tap costs, or that the producer is empty.
std::optional<std::string> DescribeTap(const GameItem& item) {
    const auto spawn = item.Data()->GetModule<ModuleDatas::ClickSpawn>();
    const auto config = item.Config()->GetModule<ModuleConfigs::ClickSpawn>();
    if (!spawn) return {};
    // Tested before the price, so an empty producer that costs no energy still reads as empty.
    if (spawn->contains <= 0) return Localize("producer/empty/info");
    if (config->energyPrice <= 0) return Localize("producer/free/info");
    return LocalizeFormat("producer/info", config->energyPrice);
}

const ItemModule<ModuleConfigs::ClickSpawn> kClickSpawn("ClickSpawn", ReadClickSpawn, {.use = DescribeTap});

} // namespace

REGISTER(ModuleDatas::ClickSpawn);

} // namespace qb

/*
 * Connects the Collect module to the item sheets: reads its cells into one of two kinds of
 * parameters and supplies the description for the info panel. ItemTexts reaches that description
 * through the `info` hook given to kCollect.
 */
#include "mechanics/collect/collect_module.hpp"

#include "board/field/game_item.hpp"
#include "board/sheets/item_modules.hpp"
#include "content/localization/localization.hpp"

namespace qb {
namespace {

using Collect = ModuleConfigs::Collect;

// The word "SpeedUp" is compared as text first, because it selects the other variant and is not
// read as a CurrencyType.
void ReadCollect(const ModuleCells& cells, Collect& collect) {
    constexpr float kHourOfSpeedUp = 3600;
    if (cells.Text("Currency") == "SpeedUp") {
        collect.parametres = Collect::SpeedUpParams{cells.Number("Count", Ranges::kAtLeast0, kHourOfSpeedUp)};
    } else {
        collect.parametres = Collect::CurrencyParams{cells.Get("Currency", CurrencyType::Soft),
                                                     cells.Number("Count", Ranges::kAtLeast0, 1)};
    }
}

/// A currency's amount, by the texts of its chain: coins, crystals, energy, experience and a festival's tokens.
std::optional<std::string> DescribeCollectable(const GameItem& item) {
    // Indexed by the number of the CurrencyType, so the order here must follow that enum. Value 1
    // with id 3 gives "gems3/info"; a value past the end makes at() throw.
    constexpr std::array kCurrencyChains{"coin", "gems", "energy", "xpstar", "eventstar"};
    const auto collect = item.Config()->GetModule<Collect>();
    const GIKey& key = item.Key();
    const auto* reward = collect->TryGetCurrencyParams();
    if (!reward) return Localize(fmt::format("{}{}/info", key.collection, key.id - 1));
    const char* chain = kCurrencyChains.at(static_cast<std::size_t>(reward->currency));
    return LocalizeFormat(fmt::format("{}{}/info", chain, key.id), reward->amount);
}

const ItemModule<Collect> kCollect("Collect", ReadCollect, {.info = DescribeCollectable, .texts = {"{0}/info"}});

} // namespace

REGISTER(ModuleDatas::Collect);

} // namespace qb

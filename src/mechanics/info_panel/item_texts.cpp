#include "mechanics/info_panel/item_texts.hpp"

#include "board/field/game_item.hpp"
#include "content/localization/localization.hpp"

namespace qb {
namespace {

using Description = std::optional<std::string>;

/// Null for a type that merges into nothing.
std::shared_ptr<const ModuleConfigs::Merge> MergeOf(const GameItem& item) {
    const auto merge = item.Config()->GetModule<ModuleConfigs::Merge>();
    return merge && merge->canMerge ? merge : nullptr;
}

Description DescribeChest(const GameItem& item) {
    const auto chest = item.Data()->GetModule<ModuleDatas::Chest>();
    if (!chest) return {};
    const std::string_view state = chest->isOpeningNow ? "opening" : chest->opened ? "opened" : "closed";
    return Localize(fmt::format("{}_{}/info", item.Key(), state));
}

Description DescribeDroppedBooster(const GameItem& item) {
    const GIConfig& config = *item.Config();
    if (item.Data()->HasModule(GIModuleType::Rewind)) return Localize("Rewind1/info");
    if (config.HasModule(GIModuleType::Joker)) return Localize("Joker1/info");
    if (config.HasModule(GIModuleType::Splitter)) {
        const int cuts = Require(item.Data()->GetModule<ModuleDatas::Splitter>(), "the splitter's state").currentCount;
        return LocalizeFormat("Ss_booster1/info", fmt::format("<b><color=#AD00D9>{}</color></b>", cuts));
    }
    if (config.HasModule(GIModuleType::Doubler)) return Localize("Duplicate1/info");
    return {};
}

Description DescribeCollectable(const GameItem& item) {
    constexpr std::array kCurrencyChains{"coin", "gems", "energy", "xpstar", "eventstar"};
    const auto collect = item.Config()->GetModule<ModuleConfigs::Collect>();
    if (!collect) return {};
    const GIKey& key = item.Key();
    const auto* reward = collect->TryGetCurrencyParams();
    if (!reward) return Localize(fmt::format("{}{}/info", key.collection, key.id - 1));
    const char* chain = kCurrencyChains.at(static_cast<std::size_t>(reward->currency));
    return LocalizeFormat(fmt::format("{}{}/info", chain, key.id), reward->amount);
}

Description DescribeTesla(const GameItem& item) {
    const auto tesla = item.Data()->GetModule<ModuleDatas::Tesla>();
    if (!tesla) return {};
    return Localize(fmt::format("{}{}/info", item.Key(), tesla->activated ? "_active" : ""));
}

std::string DescribePlaceInChain(const GameItem& item) {
    const GIKey& key = item.Key();
    if (key.collection == "EnergyChest" || key.collection == "PigBank") return Localize(fmt::format("{}/info", key));
    const auto merge = MergeOf(item);
    if (!merge) return LocalizeFormat("item/max/info", key.LocalizedName());
    if (!item.AllowInteraction(GIModuleType::Merge)) return {};
    return LocalizeFormat("item/default/info", merge->mergeResult->key.LocalizedName());
}

/// A producer first says what a tap does, and what it costs.
std::string DescribeUse(const GameItem& item) {
    const auto spawn = item.Data()->GetModule<ModuleDatas::ClickSpawn>();
    const auto config = item.Config()->GetModule<ModuleConfigs::ClickSpawn>();
    if (!spawn || !config) return {};
    if (spawn->contains <= 0) return Localize("producer/empty/info");
    if (config->energyPrice <= 0) return Localize("producer/free/info");
    return LocalizeFormat("producer/info", config->energyPrice);
}

} // namespace

std::string ItemTexts::GetGameItemName(const GameItem& item) {
    if (item.IsHardLocked()) return Localize("item/box");
    std::string notes;
    if (MergeOf(item)) {
        notes = fmt::format(" {} {}", Localize("Level"), item.Key().id);
    } else if (item.Key().id > 1) {
        notes = " " + Localize("item/max");
    }
    if (item.IsBubbled()) notes += " " + Localize("item/bubble");
    if (item.IsLocked()) notes += " " + Localize("item/lock");
    return fmt::format("{}<color=#cf7a16>{}</color>", item.Config()->GameItemName(), notes);
}

std::string ItemTexts::GetGameItemDescription(const GameItem& item) {
    if (item.IsHardLocked()) return Localize("item/lock/info");
    if (item.IsBubbled()) return Localize("item/bubble/info");
    if (!item.Config()->gameItemDescription.empty()) return item.Config()->gameItemDescription;
    for (const auto describe : {DescribeChest, DescribeDroppedBooster, DescribeCollectable, DescribeTesla}) {
        if (Description description = describe(item)) return *std::move(description);
    }
    const std::string use = DescribeUse(item), place = DescribePlaceInChain(item);
    return use.empty() || place.empty() ? use + place : fmt::format("{} {}", use, place);
}

} // namespace qb

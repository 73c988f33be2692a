/*
 * Turns battle pass configuration into the plain data that the pass windows draw. One generator
 * makes a lot for each level in the order given, the other makes the single lot for the regular
 * reward; both resolve item keys into sprites on the way.
 */
#include "liveops/battle_pass/battle_pass_view_data.hpp"

#include "board/field/icon_provider.hpp"
#include "economy/currency/currency_icons_provider.hpp"
#include "liveops/events/event_properties.hpp"
#include "liveops/events/event_resource_provider.hpp"

namespace qb {

std::vector<LevelLotSettings> LevelsLotsViewGenerator::Generate(const BattlePassLevels& levels) const {
    std::vector<LevelLotSettings> lots;
    lots.reserve(levels.size());
    for (const auto& level : levels) {
        std::vector<ViewReward> rewards;
        const auto& item = level->GetRewardItem();
        if (item) rewards.push_back({IconProvider::GetGISprite(item->GetItem()->key), item->GetAmountItems()});
        for (const RewardCurrencyConfig& currency : level->GetRewardCurrencies()) {
            rewards.push_back({CurrencyIconsProvider().GetIcon(currency.type), currency.value});
        }
        const bool forEventBoard = item && item->GetPlayType() == PlayType::events;
        std::shared_ptr<Sprite> marker;
        // Without a provider only the sprite is lost: the lot still says it is for the event's
        // board, with a null marker.
        if (forEventBoard && !m_EventResourcesProvider) {
            Log::Warning("EventResourcesProvider is null in LevelsLotsViewGenerator");
        } else if (forEventBoard) {
            marker = m_EventResourcesProvider->GetData<Sprite>("Indicator");
        }
        lots.emplace_back(level->GetMilestone(), std::move(rewards), forEventBoard, std::move(marker),
                          level->IsImportant(), item.has_value());
    }
    return lots;
}

std::optional<PropertyLotView> PropertyViewGenerator::Generate(const EventPropertyConfig& propertyRow) {
    if (!propertyRow.regularReward || propertyRow.regularReward->key.id == 0) {
        Log::Warning("RegularReward from config is null in BattlePassPropertyConfigConverter");
        return std::nullopt;
    }
    const GIKey& key = propertyRow.regularReward->key;
    // The amount is left at its default, so the cell stands for one item.
    return PropertyLotView{.m_ViewReward = {IconProvider::GetGISprite(key)}, .m_ItemKey = key.ToString()};
}

} // namespace qb

/*
 * Turns a cohort's rows into reward records and hands each record to the collector that grants it.
 * RewardsCreators builds one entry per row, RewardDailyBonusManager picks the entry of the day,
 * and the map finds a collector by the record's runtime class. The collectors then pass the value
 * on to the wallet, the pocket or the inventory. Collectors have to be registered and a week set
 * before a day can be collected.
 */
#include "liveops/dailybonus/daily_bonus_rewards.hpp"

#include "economy/currency/currency_resolver.hpp"
#include "economy/inventory/inventory_controller.hpp"
#include "liveops/dailybonus/daily_bonus_config.hpp"
#include "mechanics/pocket/pocket.hpp"

namespace qb::DailyBonus {

bool DailyBonusMapRewards::Register(std::type_index rewardType, std::shared_ptr<IDailyBonusRewardCollector> collector) {
    if (m_Resolver.contains(rewardType)) {
        Log::Error("you try to register one more hadler with same reward. Operation canceled!");
        return false;
    }
    m_Resolver.emplace(rewardType, std::move(collector));
    return true;
}

std::shared_ptr<IDailyBonusRewardCollector> DailyBonusMapRewards::Resolve(std::type_index rewardType) const {
    if (const auto found = m_Resolver.find(rewardType); found != m_Resolver.end()) return found->second;
    Log::Error("Cant resolve handler by key: {0}", rewardType.name());
    return nullptr;
}

void RewardDailyBonusManager::CollectDailyBonusReward(int rewardIndex) {
    if (!m_DailyBonusRewards) return Log::Error("RewardDailyBonusManager : m_DailyBonusRewards is null");
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(m_DailyBonusRewards->size())) {
        return Log::Error("wrong reward index");
    }
    for (const std::shared_ptr<IReward>& reward : (*m_DailyBonusRewards)[rewardIndex]->GetRewards()) {
        // IReward is polymorphic, so typeid on this reference yields the record's own class, the
        // key used at registration. The match is exact: a class derived from a registered one is
        // not found. A record without a collector is skipped, and the rest of the day is still
        // paid.
        const IReward& record = *reward;
        if (const auto collector = m_MapRewards->Resolve(typeid(record))) collector->Collect(reward);
    }
}

Rewards RewardsCreators::CreateRewards(const DailyRewardConfig& config) {
    Rewards rewards;
    if (config.IsCurrency()) {
        rewards.push_back(std::make_shared<CurrencyReward>(config.GetCurrencyType(), config.GetAmount()));
        return rewards;
    }
    // Currency is one record with the full amount, but items become one record per copy: an amount
    // of 3 queues three items in the pocket, and an amount of 0 gives an empty day.
    for (int copy = 0; copy < config.GetAmount(); ++copy) {
        rewards.push_back(std::make_shared<GameItemReward>(config.GetGIData(), PlayType::story));
    }
    return rewards;
}

DayRewards RewardsCreators::CreateDailyBonusRewards(const DailyCohortConfig& cohort) {
    DayRewards days;
    for (const DailyRewardConfig& row : cohort.Rewards()) {
        Rewards rewards = CreateRewards(row);
        // The addresses are compared, not the contents, so an earlier row with the same reward
        // does not get the slot as well. This needs Rewards() to hand out the same stored rows on
        // both calls.
        if (&row == &cohort.Rewards().back()) rewards.push_back(std::make_shared<InventoryExtensionReward>());
        days.push_back(std::make_shared<DailyBonusReward>(std::move(rewards)));
    }
    return days;
}

void CurrencyRewardCollector::Collect(const std::shared_ptr<IReward>& reward) {
    if (!reward) return Log::Error("Attempt to send null reward");
    // The cast guards against a collector registered for the wrong class. Returning early grants
    // nothing, and Grant() has entered the day in the record by then, so the payment is not tried
    // again.
    const auto currency = std::dynamic_pointer_cast<CurrencyReward>(reward);
    if (!currency) return Log::Error("wrong reward format");
    if (!m_Resolver) return Log::Error("CurrencyResolver in CurrencyRewardHandler is null");
    const Ref<ICurrencyController> holder = m_Resolver->Resolve(currency->m_CurrencyType);
    if (!holder) return Log::Error("Not found currency with type [{0}]", EnumName(currency->m_CurrencyType));
    holder->AddValue(currency->m_Value, 0);
}

void GameItemRewardCollector::Collect(const std::shared_ptr<IReward>& reward) {
    if (!reward) return Log::Error("reward is null");
    const auto item = std::dynamic_pointer_cast<GameItemReward>(reward);
    if (!item) return Log::Error("wrong reward format");
    if (!m_Pocket) return Log::Error("m_Pocket is null");
    m_Pocket->AddItemToQueue(item->m_Data, item->m_PlayType);
}

void InventoryExtensionCollector::Collect(const std::shared_ptr<IReward>& reward) {
    if (!reward) return Log::Error("InventoryExtensionReward is null");
    if (!std::dynamic_pointer_cast<InventoryExtensionReward>(reward)) {
        return Log::Error("InventoryExtensionCollector wrong reward format");
    }
    if (!m_Inventory) return Log::Error("InventoryController is null");
    m_Inventory->OpenFreeSlot();
}

} // namespace qb::DailyBonus

#pragma once

#include <typeindex>

#include "board/model/currency_type.hpp"
#include "board/model/module_configs.hpp"
#include "board/model/play_type.hpp"

namespace qb {

class ICurrencyResolver;
class InventoryController;
class IPocket;

namespace DailyBonus {

class DailyCohortConfig;
class DailyRewardConfig;

// What a day pays: each record goes to the collector registered for its class.
class IReward {
public:
    virtual ~IReward() = default;
};

struct CurrencyReward : IReward {
    CurrencyReward(CurrencyType type, int value) : m_CurrencyType(type), m_Value(value) {}
    CurrencyType m_CurrencyType;
    int m_Value;
};

/// One copy of an item, queued in the pocket.
struct GameItemReward : IReward {
    GameItemReward(ItemPattern data, PlayType playType) : m_Data(std::move(data)), m_PlayType(playType) {}
    ItemPattern m_Data;
    PlayType m_PlayType;
};

/// One more slot in the storage.
struct InventoryExtensionReward : IReward {};

using Rewards = std::vector<std::shared_ptr<IReward>>;

/// All that one day pays.
class IDailyBonusReward {
public:
    virtual ~IDailyBonusReward() = default;
    virtual const Rewards& GetRewards() const = 0;
};

class DailyBonusReward : public IDailyBonusReward {
public:
    explicit DailyBonusReward(Rewards rewards) : m_Rewards(std::move(rewards)) {}
    const Rewards& GetRewards() const override { return m_Rewards; }

private:
    Rewards m_Rewards;
};

using DayRewards = std::vector<std::shared_ptr<IDailyBonusReward>>;

/// Grants one kind of record. A record of another kind is logged and skipped.
class IDailyBonusRewardCollector {
public:
    virtual ~IDailyBonusRewardCollector() = default;
    virtual void Collect(const std::shared_ptr<IReward>& reward) = 0;
};

/// One registration: this class of record goes to that collector.
class DailyBonusCollector {
public:
    DailyBonusCollector(std::type_index rewardType, std::shared_ptr<IDailyBonusRewardCollector> collector)
        : m_RewardType(rewardType), m_DailyBonusRewardCollector(std::move(collector)) {}
    template <class Record>
    static DailyBonusCollector For(std::shared_ptr<IDailyBonusRewardCollector> collector) {
        return {typeid(Record), std::move(collector)};
    }

    std::type_index RewardType() const { return m_RewardType; }
    const std::shared_ptr<IDailyBonusRewardCollector>& DailyBonusRewardCollector() const {
        return m_DailyBonusRewardCollector;
    }

private:
    std::type_index m_RewardType;
    std::shared_ptr<IDailyBonusRewardCollector> m_DailyBonusRewardCollector;
};

class IDailyBonusMapRewards {
public:
    virtual ~IDailyBonusMapRewards() = default;
    /// The first registration of a class stays.
    virtual bool Register(std::type_index rewardType, std::shared_ptr<IDailyBonusRewardCollector> collector) = 0;
    /// Null, and logged, for a class that nobody collects.
    virtual std::shared_ptr<IDailyBonusRewardCollector> Resolve(std::type_index rewardType) const = 0;
};

class DailyBonusMapRewards : public IDailyBonusMapRewards {
public:
    bool Register(std::type_index rewardType, std::shared_ptr<IDailyBonusRewardCollector> collector) override;
    std::shared_ptr<IDailyBonusRewardCollector> Resolve(std::type_index rewardType) const override;

private:
    std::map<std::type_index, std::shared_ptr<IDailyBonusRewardCollector>> m_Resolver;
};

class IRewardDailyBonusManager {
public:
    virtual ~IRewardDailyBonusManager() = default;
    virtual void CollectDailyBonusReward(int rewardIndex) = 0;
    virtual void SetDailyBonusRewards(DayRewards rewards) = 0;
};

/// Pays a day of the week that it was given.
class RewardDailyBonusManager : public IRewardDailyBonusManager {
public:
    RewardDailyBonusManager(std::shared_ptr<IDailyBonusMapRewards> map, std::optional<DayRewards> rewards = {})
        : m_DailyBonusRewards(std::move(rewards)), m_MapRewards(std::move(map)) {}

    void CollectDailyBonusReward(int rewardIndex) override;
    void SetDailyBonusRewards(DayRewards rewards) override { m_DailyBonusRewards = std::move(rewards); }

private:
    /// By day index; none until a week is given.
    std::optional<DayRewards> m_DailyBonusRewards;
    std::shared_ptr<IDailyBonusMapRewards> m_MapRewards;
};

// From a cohort's rows to the records of its days.
namespace RewardsCreators {

Rewards CreateRewards(const DailyRewardConfig& config);
/// The last day also opens a storage slot.
DayRewards CreateDailyBonusRewards(const DailyCohortConfig& cohort);

} // namespace RewardsCreators

// The game's collectors.
class CurrencyRewardCollector : public IDailyBonusRewardCollector {
public:
    explicit CurrencyRewardCollector(Ref<ICurrencyResolver> resolver) : m_Resolver(std::move(resolver)) {}
    void Collect(const std::shared_ptr<IReward>& reward) override;

private:
    Ref<ICurrencyResolver> m_Resolver;
};

class GameItemRewardCollector : public IDailyBonusRewardCollector {
public:
    explicit GameItemRewardCollector(Ref<IPocket> pocket) : m_Pocket(std::move(pocket)) {}
    void Collect(const std::shared_ptr<IReward>& reward) override;

private:
    Ref<IPocket> m_Pocket;
};

class InventoryExtensionCollector : public IDailyBonusRewardCollector {
public:
    explicit InventoryExtensionCollector(Ref<InventoryController> inventory) : m_Inventory(std::move(inventory)) {}
    void Collect(const std::shared_ptr<IReward>& reward) override;

private:
    Ref<InventoryController> m_Inventory;
};

} // namespace DailyBonus
} // namespace qb

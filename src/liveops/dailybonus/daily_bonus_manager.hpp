#pragma once

#include "liveops/dailybonus/daily_bonus_cycle.hpp"
#include "liveops/dailybonus/daily_bonus_rewards.hpp"

namespace qb {

struct DailyBonusBaseData;

namespace DailyBonus {

class DailyBonusConfig;

class IDailyBonusManager {
public:
    virtual ~IDailyBonusManager() = default;
    /// Settles the week from the clock and pays what is due; true when a day was paid in this call.
    virtual bool TryCollectReward() = 0;
    /// Until the next day opens.
    virtual float GetRemainingTime() const = 0;
    // For the developer.
    virtual void NextDay() = 0;
    virtual void Reset() = 0;
};

/// The login bonus's week: seven days on the game's clock, the sheet's cohorts and the game's collectors. Every check
/// builds the cycle afresh from the record and the stored start date.
///
/// A day is paid only once the record says so, and the payment is followed by a save of everything: a game that is
/// killed in between can lose the day's reward, but never pays it twice.
class DailyBonusManager : public IDailyBonusManager {
public:
    /// The seven days: day k + 1 opens k + 1 days and a half after the start day's midnight, for a day.
    static std::vector<DaysContainer> Week();

    DailyBonusManager(std::shared_ptr<DailyBonusBaseData> data, std::shared_ptr<const DailyBonusConfig> config,
                      std::vector<DailyBonusCollector> collectors);

    bool TryCollectReward() override;
    float GetRemainingTime() const override;
    void NextDay() override;
    void Reset() override;

private:
    void BuildCycle();
    /// A new start today, a new cohort and its first day.
    void StartNewCycle();
    /// The week's next day opens on the first day still to come after the one that the clock stands in, so that a
    /// clock put right after a jump ahead withholds no day, and the day that the clock ahead paid is not paid again.
    void PlaceNextDay();
    int GetCohort(bool update);
    void GenerateRewards(int cohort);
    void Grant(int index);

    std::shared_ptr<ICycleDailyBonusManager> m_CycleManager;
    std::shared_ptr<IRewardDailyBonusManager> m_RewardManager;
    std::shared_ptr<DailyBonusBaseData> m_DailyBonusData;
    std::shared_ptr<const DailyBonusConfig> m_DailyBonusConfig;
    bool m_IsFirstTime = false;
    std::vector<DailyBonusCollector> m_DailyBonusCollectors;
    RandomStream m_Random;
};

} // namespace DailyBonus
} // namespace qb

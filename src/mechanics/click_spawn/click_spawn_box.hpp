#pragma once

#include "board/merge/merge_roles.hpp"
#include "framework/util/priority.hpp"
#include "mechanics/ads/module_ads.hpp"
#include "mechanics/producers/producer_box.hpp"

namespace qb {

namespace GIBox {
class ClickSpawn;
}

/// Says whether an empty producer may be refilled for an advertisement.
class IClickSpawnRestoreValidator {
public:
    virtual ~IClickSpawnRestoreValidator() = default;
    virtual bool CanRestore(const GIBox::ClickSpawn& box) const = 0;
};

namespace GIBox {

/// A producer that gives an item for a tap. One that restores wins its charges back while it is not full.
class ClickSpawn : public Producer<ModuleDatas::ClickSpawn, ModuleConfigs::ClickSpawn>,
                   public IModuleAds,
                   public IChargeHolder {
public:
    ClickSpawn(std::shared_ptr<ModuleDatas::ClickSpawn> data, std::shared_ptr<const ModuleConfigs::ClickSpawn> config,
               std::shared_ptr<const IClickSpawnRestoreValidator> validator)
        : Producer(std::move(data), std::move(config)), m_RestoreValidator(std::move(validator)) {}

    // Charges.
    /// While there is a drop queue, a gain is as large as the queue's next group, whatever is asked.
    void AddAmount(int toAdd) override;
    /// Takes one charge, and starts the refill if it is not running.
    void SpendCharge();
    void ResetAmountAdsCharge() { Data().m_AmountRestoresAdsCharge = Config().resetAdsCharge; }

    // The drop queue.
    /// Null when there is none.
    ItemPattern GetFromDropQueue();
    void ReturnToDropQueue(const GIData& item);

    // The refill.
    /// The refill step: credits the periods that have ended and, unless it is full, goes on with the next.
    void AtBoxTimerComplite();
    /// Ends the countdown and refills.
    void StopTimer();
    void SkipTime(float seconds);
    int SpeedUpPrice() const { return CalculateLib::SpeedUpPrice(Config().speedUpMul, TimeLeft()); }
    /// The share of the sheet's refill time that applies in the room where the player is.
    static float CalculateRoomBoost();

    bool IsTimerVisible() const override { return Data().timerActive && Amount() == 0 && Config().restoreTime > 1; }

    bool GetActiveTimer() const override { return Data().timerActive; }
    int Priority() const override { return Priority::VeryHigh; }
    RewindResult RewindTime(float seconds) override;

    bool AnableAds() const override { return IsTimerVisible() && m_RestoreValidator->CanRestore(*this); }
    GIModuleType m_TypeModule() const override { return ModuleType(); }

private:
    void AtAttach() override;
    void AtTimerTick(const TimerStatus& status) override;
    void AtCountdownEnd() override { StopTimer(); }

    bool IsTimerCanBeStarted() const { return Config().canRestore && !IsMaxAmount(); }
    std::shared_ptr<RefTimer> GetFullTimer(float remainder) const;
    int TakeQueuedAmount();
    /// How many periods would fill it.
    int GetPeriods() const;

    std::shared_ptr<const IClickSpawnRestoreValidator> m_RestoreValidator;
};

} // namespace GIBox
} // namespace qb

#pragma once

#include "framework/util/priority.hpp"
#include "mechanics/producers/producer_box.hpp"

namespace qb::GIBox {

/// A producer that needs no tap: it throws its charges onto the free tiles around it, and waits when there are none.
class AutoSpawn : public Producer<ModuleDatas::AutoSpawn, ModuleConfigs::AutoSpawn> {
public:
    using Producer::Producer;

    /// Raised after each throw.
    Event<> OnProduced;

    /// Throws as many items as it has charges and free neighbours; blocked or not.
    void TryProduce();
    /// Produces now, or as soon as nothing blocks its item.
    void ProduceWhenAllowed();
    /// Whether it has tried to produce, and had charges left over.
    bool IsWaitingForRoom() const { return m_IsWaitingForRoom; }

    /// Ends the running period: one period's charges come, and the next begins unless it is full.
    void StopTimer();
    void SkipTime(float seconds);
    int SpeedUpPrice() const;

    bool IsTimerVisible() const override { return Data().timerActive && Amount() == 0; }

    bool GetActiveTimer() const override { return Data().timerActive && HasCountdown(); }
    int Priority() const override { return Priority::Low; }
    RewindResult RewindTime(float seconds) override;

private:
    void AtAttach() override;
    void AtCountdownEnd() override;
    void AtItemInteractionChange();

    void FixDataIn_1_2_0();
    /// The refill step.
    void AtBoxTimerComplite();
    void AddAmount(int toAdd);
    void StartDefaultTimer() { StartTweenTimer(TimeMaster::GetRefTimer(Config().restoreTime)); }
    void CheckDestruction() const;

    bool m_IsWaitingForRoom = false;
    bool m_IsWaitingForUnblock = false;
};

} // namespace qb::GIBox

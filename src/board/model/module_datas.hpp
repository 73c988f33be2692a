#pragma once

#include <optional>

#include "board/model/gi_data.hpp"
#include "board/model/recipe.hpp"
#include "board/model/speed_up_data.hpp"
#include "framework/time/time_master.hpp"

namespace qb {

/// A state with a timer that must stand still while its item is in storage.
class ITimerData {
public:
    virtual std::shared_ptr<RefTimer> MainTimer() = 0;

protected:
    ~ITimerData() = default;
};

/// The saved states of an item's modules. A new state's timer is idle: it reads as long completed.
namespace ModuleDatas {

/// A state that keeps its item out of storage while it is active.
class INotHidableWhenActive {
public:
    virtual bool IsActive() const = 0;

protected:
    ~INotHidableWhenActive() = default;
};

/// Gives a state its kind, and a Copy that keeps every field. States with timers or items copy themselves.
template <class Self, GIModuleType Kind>
struct Of : Base {
    static constexpr GIModuleType kType = Kind;

    GIModuleType ModuleType() const final { return Kind; }
    std::shared_ptr<Base> Copy() const override { return Twin(); }

protected:
    std::shared_ptr<Self> Twin() const { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

/// A deep copy of a timer or an item; null for null.
template <class T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& original) {
    return original ? original->Copy() : nullptr;
}

/// The timer as a skippable one. A plain timer is first replaced, in place, by its skippable twin.
std::shared_ptr<RefSkipableTimer> MakeSkippable(std::shared_ptr<RefTimer>& timer);

struct Merge : Of<Merge, GIModuleType::Merge> {
    bool m_ItemFrombubble = false;

    DESCRIBE(Merge, (Base), m_ItemFrombubble)
};

/// What the two kinds of producer have in common: charges, and a timer that restores them.
struct Charges : ITimerData {
    std::shared_ptr<RefTimer> spawnTimer = TimeMaster::DefaultTimer();
    bool timerActive = false;
    int contains = 0;
    SpeedUpUnitData speedupData;

    std::shared_ptr<RefTimer> MainTimer() override { return spawnTimer; }
    std::shared_ptr<RefSkipableTimer> GetMainTimer() { return MakeSkippable(spawnTimer); }

    DESCRIBE(Charges, (), spawnTimer, timerActive, contains, speedupData)

protected:
    ~Charges() = default;
};

struct AutoSpawn : Of<AutoSpawn, GIModuleType::AutoSpawn>, Charges {
    std::shared_ptr<Base> Copy() const override;

    DESCRIBE(AutoSpawn, (Base, Charges))
};

struct ClickSpawn : Of<ClickSpawn, GIModuleType::ClickSpawn>, Charges {
    /// Items to give before the type's pool is used.
    std::optional<GIDataList> dropQueue;
    int m_AmountRestoresAdsCharge = 0;
    /// The sizes of the queue's later groups: each refill releases one.
    std::optional<std::vector<int>> m_DropQueueAmount;

    std::shared_ptr<Base> Copy() const override;

    DESCRIBE(ClickSpawn, (Base, Charges), dropQueue, m_AmountRestoresAdsCharge, m_DropQueueAmount)
};

struct Bubble : Of<Bubble, GIModuleType::Bubble>, ITimerData {
    std::shared_ptr<RefTimer> lifeTime = TimeMaster::DefaultTimer();
    /// What is left when the bubble bursts unopened.
    std::shared_ptr<GIData> inBubble = GIData::GetEmpty();
    int openPrice = 0;

    /// A bubble whose life has not begun: its timer has the default start.
    static std::shared_ptr<Bubble> Create(int seconds, int openPrice, GIKey rest);

    std::shared_ptr<RefTimer> MainTimer() override { return lifeTime; }
    std::shared_ptr<Base> Copy() const override;

    DESCRIBE(Bubble, (Base), lifeTime, inBubble, openPrice)
};

struct Locked : Of<Locked, GIModuleType::Locked> {
    int strength = 1;
    /// The item is hidden in a crate, not just under a web.
    bool blocksWisible = false;
    int unlockPrice = 0;
    /// The crate's look; 0 until one is chosen.
    int randomSkin = 0;

    std::shared_ptr<Base> Copy() const override;

    DESCRIBE(Locked, (Base), strength, blocksWisible, unlockPrice, randomSkin)
};

struct Tesla : Of<Tesla, GIModuleType::Tesla>, INotHidableWhenActive {
    std::shared_ptr<RefTimer> lifeTimer = TimeMaster::DefaultTimer();
    bool activated = false;
    /// The one offer to continue has been used.
    bool wasIncrease = false;

    bool IsActive() const override { return activated; }
    std::shared_ptr<Base> Copy() const override;

    DESCRIBE(Tesla, (Base), lifeTimer, activated, wasIncrease)
};

struct Rewind : Of<Rewind, GIModuleType::Rewind> {
    /// The seconds that it can still take off other items' timers.
    float currentTimeRewind = 0;

    DESCRIBE(Rewind, (Base), currentTimeRewind)
};

// These have nothing to remember.
struct Special : Of<Special, GIModuleType::Special> {
    DESCRIBE(Special, (Base))
};
struct SpeedUpWatcher : Of<SpeedUpWatcher, GIModuleType::SpeedUp> {
    DESCRIBE(SpeedUpWatcher, (Base))
};
struct BlockInteraction : Of<BlockInteraction, GIModuleType::BlockInteraction> {
    DESCRIBE(BlockInteraction, (Base))
};

} // namespace ModuleDatas
} // namespace qb

#pragma once

#include "board/model/module_configs.hpp"
#include "board/model/module_datas.hpp"
#include "framework/time/tween_timer.hpp"
#include "framework/util/list_filter.hpp"

namespace qb {

class GameItem;
class ISpeedUpSource;

namespace GIBox {

/// One module at work on a live item. Its controller attaches it when the item comes onto the field; the item then
/// consults it by the roles below.
class Base : public Object {
public:
    virtual GIModuleType ModuleType() const = 0;
    const Ref<GameItem>& Parent() const { return m_Parent; }

    // Called by the item.
    void Attach(Ref<GameItem> parent) {
        m_Parent = std::move(parent);
        AtAttach();
    }
    void Save() { AtSave(); }
    /// The module or its item is going: stops the box's timers and effects.
    virtual void Kill() {}

protected:
    virtual void AtAttach() {}
    /// Brings the saved state up to date, just before the board is written.
    virtual void AtSave() {}

private:
    Ref<GameItem> m_Parent;
};

/// A box over one module's state and balance. The state is usually the very object that the board saves.
template <class State, class Balance>
class Casted : public Base {
public:
    explicit Casted(std::shared_ptr<State> data = std::make_shared<State>(),
                    std::shared_ptr<const Balance> config = std::make_shared<Balance>())
        : m_Data(std::move(data)), m_Config(std::move(config)) {}

    GIModuleType ModuleType() const final { return State::kType; }
    State& Data() const { return Require(m_Data, "the module's state"); }
    const Balance& Config() const { return Require(m_Config, "the module's balance"); }

private:
    std::shared_ptr<State> m_Data;
    std::shared_ptr<const Balance> m_Config;
};

} // namespace GIBox

using ModuleFilter = FilterNode<GIModuleType>;

/// A box that can hold its item in place.
class IMotionBlocker {
public:
    virtual bool BlockMotion() const = 0;

protected:
    ~IMotionBlocker() = default;
};

/// One that can also tell the player how the item comes free.
class IMotionBlockerReasonable : public IMotionBlocker {
public:
    /// The key of a text.
    virtual std::string MotionBlockReason() const = 0;

protected:
    ~IMotionBlockerReasonable() = default;
};

/// A box that keeps other modules from answering taps and drops.
class IBlockModulesInteraction {
public:
    virtual ModuleFilter InteractionsFilter() const = 0;

    Event<> OnBlockInteractionChange;

protected:
    ~IBlockModulesInteraction() = default;
};

/// One that can also tell the player why.
class IBlockModulesInteractionReasonable : public IBlockModulesInteraction {
public:
    /// The key of a text.
    virtual std::string GetReasonForCase(GIModuleType type) const = 0;

protected:
    ~IBlockModulesInteractionReasonable() = default;
};

/// A box that keeps other modules' actions off the info panel.
class IBlockModulesAction {
public:
    virtual ModuleFilter ActionsFilter() const = 0;

    Event<> OnBlockActionChange;

protected:
    ~IBlockModulesAction() = default;
};

/// A box with a countdown. The one with the highest priority drives its item's clock.
class IControlClocks {
public:
    virtual int ClockControlPriority() const = 0;
    virtual bool IsTimerVisible() const = 0;
    virtual TimerStatus CurrentStatus() const = 0;

    Event<bool> OnTimerActiveChange;
    Event<TimerStatus> OnTimerTick;
    Event<std::shared_ptr<GIBox::Base>> OnTimerComplete;

protected:
    ~IControlClocks() = default;
};

/// A box whose countdown can be made to run faster.
class ISpeedUpReciver {
public:
    virtual void AddSpeedUpSource(const Ref<ISpeedUpSource>& source) = 0;
    virtual void RemoveSpeedUpSource(const Ref<ISpeedUpSource>& source) = 0;
    virtual void RemoveSpeedUpSourcesWithKey(const std::string& key) = 0;
    virtual float SpeedUpMultiplyer() const = 0;

    /// Tells whether it is sped up now.
    Event<bool> OnSpeedUpChange;

protected:
    ~ISpeedUpReciver() = default;
};

/// A box that can light a coloured frame around its item's tile.
class IHaveFrame {
public:
    virtual TypeTask GetType() const = 0;
    virtual bool NeedActiveFrame() const = 0;

protected:
    ~IHaveFrame() = default;
};

/// A box that cares which tile its item stands on. It is told when another item has pushed its own aside.
class IPlacementAware {
public:
    virtual void ValidateAbleToBeingHere() = 0;

protected:
    ~IPlacementAware() = default;
};

namespace GIBox {

class Merge : public Casted<ModuleDatas::Merge, ModuleConfigs::Merge> {
public:
    using Casted::Casted;
};

/// Freezes an item while a booster's effect plays on it.
class BlockInteraction : public Casted<ModuleDatas::BlockInteraction, ModuleConfigs::BlockInteraction>,
                         public IMotionBlocker,
                         public IBlockModulesInteraction,
                         public IBlockModulesAction {
public:
    bool BlockMotion() const override { return true; }
    ModuleFilter InteractionsFilter() const override { return ModuleFilter::Full(); }
    ModuleFilter ActionsFilter() const override { return ModuleFilter::Full(); }
};

} // namespace GIBox
} // namespace qb

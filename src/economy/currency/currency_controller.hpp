#pragma once

#include "board/model/currency_type.hpp"
#include "economy/indicators/currency_icon_animator.hpp"
#include "economy/shortage/shortage_handlers.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/startup/mini_game_master.hpp"

namespace qb {

/// The holder of one currency. A `delay` is the flight time of an icon on its way to the counter.
class ICurrencyController {
public:
    /// With the old amount and the one asked for.
    Event<int, int> BeforeChangeValue;
    /// With the amount as it was stored.
    Event<int> OnChangeValue;

    virtual CurrencyType Type() const = 0;
    virtual int Value() const = 0;
    /// Pays and then calls back. With too little it changes nothing and gives false.
    virtual bool TryBuy(int price, Callback<> callback = {}) = 0;
    /// For rewards: it saves the game at once.
    virtual void AddValue(int value, float delay = 0) = 0;
    /// Leaves saving to the autosave.
    virtual void SetValue(int value, float delay = 0) = 0;

    virtual IShortageHandler& GetShortageHandler() = 0;
    /// The counter's icon, which flying icons aim at.
    virtual Ref<CurrencyIconAnimator> IconAnimator() const = 0;

protected:
    ~ICurrencyController() = default;
};

struct CurrencyData : BaseData {
    int value = 0;

    DESCRIBE(CurrencyData, (BaseData), value)
};

/// A currency that is kept in a record of its own and shown by a counter.
template <class T, class Record = CurrencyData>
class CurrencyController : public Controller<T>, public DataController<Record>, public ICurrencyController {
public:
    int Value() const override { return this->Data().value; }
    bool CanBuy(int price) const { return Value() >= price; }

    bool TryBuy(int price, Callback<> callback = {}) override {
        if (!CanBuy(price)) return false;
        SetValue(ToInt(static_cast<double>(Value()) - price));
        callback();
        return true;
    }

    void AddValue(int value, float delay = 0) override {
        Change(SaturatingAdd(Value(), value), delay);
        MiniGameMaster::ForceSave();
        InvokeOnChangeValue();
    }

    void SetValue(int value, float delay = 0) override {
        Change(value, delay);
        InvokeOnChangeValue();
        this->Data().MarkData();
    }

    void InvokeOnChangeValue() { OnChangeValue(Value()); }

    int LoadOrder() const override { return 10; }
    /// Whoever subscribed during the start-up hears the starting amount once.
    OperationStatus PostInit() override {
        InvokeOnChangeValue();
        return {};
    }

protected:
    /// Stores the amount by the currency's own rule.
    virtual void AtValueSet(int value) { this->Data().value = std::max(value, 0); }
    /// Shows the stored amount.
    virtual void RefreshIndicator() = 0;
    void AtDataLoaded() override { RefreshIndicator(); }

private:
    void Change(int value, float delay) {
        BeforeChangeValue(Value(), value);
        AtValueSet(value);
        if (delay == 0) {
            RefreshIndicator();
        } else {
            Tweens::DelayedCall(delay, {this, &CurrencyController::RefreshIndicator});
        }
    }
};

} // namespace qb

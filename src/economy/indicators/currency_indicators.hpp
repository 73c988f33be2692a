#pragma once

#include "economy/currency/currency_controller.hpp"
#include "engine/ui/text.hpp"
#include "framework/injection/markers.hpp"
#include "framework/injection/scene_beans.hpp"

namespace qb {

class EnergyCurrencyController;
class HardCurrencyController;
class ICurrencyResolver;
class SoftCurrencyController;
class TimerStatus;

/// A heads-up counter. From its injection on it shows every new amount of its currency at once.
class CurrencyIndicator : public FastSceneController {
public:
    void Init() { Wallet().OnChangeValue.Subscribe(this, &CurrencyIndicator::SetValue); }

    CurrencyType Type() const { return Wallet().Type(); }
    int GetValue() const { return Wallet().Value(); }
    virtual void SetValue(int value) = 0;
    Ref<CurrencyIconAnimator> IconAnimator() const { return iconAnimator; }

private:
    virtual ICurrencyController& Wallet() const = 0;

    Ref<CurrencyIconAnimator> iconAnimator;

    DESCRIBE(CurrencyIndicator, (Component), iconAnimator)
};

/// A counter that shows its amount as a number.
class CountIndicator : public CurrencyIndicator {
public:
    void SetValue(int value) override { countLabel->text = std::to_string(value); }

protected:
    Ref<Text> countLabel;

    DESCRIBE(CountIndicator, (CurrencyIndicator), countLabel)
};

/// The heads-up counter of coins.
class SoftCurrencyIndicator : public CountIndicator {
    ICurrencyController& Wallet() const override;

    Inject<SoftCurrencyController> m_SoftCurrencyController;

    DESCRIBE(SoftCurrencyIndicator, (CountIndicator), m_SoftCurrencyController)
};

/// The heads-up counter of crystals.
class HardCurrencyIndicator : public CountIndicator {
    ICurrencyController& Wallet() const override;

    Inject<HardCurrencyController> m_HardCurrencyController;

    DESCRIBE(HardCurrencyIndicator, (CountIndicator), m_HardCurrencyController)
};

/// Hidden until the events controller activates it, which it may do once its record is loaded.
class EventCurrencyIndicator : public CountIndicator {
public:
    void Activate();
    void Deactivate() { SetActive(false); }

private:
    ICurrencyController& Wallet() const override;

    Inject<ICurrencyResolver> m_CurrencyResolver;

    DESCRIBE(EventCurrencyIndicator, (CountIndicator), m_CurrencyResolver)
};

/// While energy refills, the number makes room for the time to the next refill.
class EnergyIndicator : public CountIndicator {
public:
    void SetValue(int value) override;
    void SetTimeActive(bool active);
    void SetTime(const TimerStatus& status);

private:
    ICurrencyController& Wallet() const override;

    Ref<Text> refillTimeLabel;
    /// Authored inactive, with the number at its full width.
    Ref<Node> refillPart;
    bool ignoreTimer = false;
    Inject<EnergyCurrencyController> m_EnergyCurrencyController;

    DESCRIBE(EnergyIndicator, (CountIndicator), refillTimeLabel, refillPart, ignoreTimer, m_EnergyCurrencyController)
};

} // namespace qb

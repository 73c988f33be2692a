/*
 * Binds each counter on the screen to its currency's controller. The shared Init subscribes
 * SetValue to that controller through Wallet, so a change of amount goes straight to the label,
 * and the energy counter also decides then whether its refill time shows.
 */
#include "economy/indicators/currency_indicators.hpp"

#include "content/localization/time_text.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "framework/time/tween_timer.hpp"

namespace qb {

REGISTER(SoftCurrencyIndicator, SceneBeanController{}, InitMethod(&CurrencyIndicator::Init));
REGISTER(HardCurrencyIndicator, SceneBeanController{}, InitMethod(&CurrencyIndicator::Init));
REGISTER(EventCurrencyIndicator, SceneBeanController{}, InitMethod(&CurrencyIndicator::Init));
REGISTER(EnergyIndicator, SceneBeanController{}, InitMethod(&CurrencyIndicator::Init));

ICurrencyController& SoftCurrencyIndicator::Wallet() const { return *m_SoftCurrencyController; }
ICurrencyController& HardCurrencyIndicator::Wallet() const { return *m_HardCurrencyController; }
ICurrencyController& EventCurrencyIndicator::Wallet() const {
    return *m_CurrencyResolver->Resolve(CurrencyType::Event);
}
ICurrencyController& EnergyIndicator::Wallet() const { return *m_EnergyCurrencyController; }

void EventCurrencyIndicator::Activate() {
    SetActive(true);
    // The subscription brings only changes, so the present amount is fetched by hand.
    SetValue(GetValue());
}

void EnergyIndicator::SetValue(int value) {
    CountIndicator::SetValue(value);
    SetTimeActive(!m_EnergyCurrencyController->IsMax());
}

void EnergyIndicator::SetTimeActive(bool active) {
    const bool shown = active && !ignoreTimer;
    // The width is changed by a difference, so a repeated call must stop here: with a part 40
    // wide, showing it takes 40 from the number and hiding it gives 40 back, once each.
    if (shown == refillPart->IsActiveSelf()) return;
    refillPart->SetActive(shown);
    Node& number = countLabel->GetNode();
    const Vec2 room{refillPart->Size().x, 0};
    number.SetSizeDelta(number.SizeDelta() + (shown ? -room : room));
}

void EnergyIndicator::SetTime(const TimerStatus& status) {
    if (!ignoreTimer && refillTimeLabel) refillTimeLabel->text = SecondsText::ToClockString(status.TimeLeft());
}

} // namespace qb

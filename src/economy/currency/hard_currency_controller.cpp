/*
 * Holds the crystals and follows each change with a delayed save, on top of the immediate save
 * that the base makes in AddValue.
 */
#include "economy/currency/hard_currency_controller.hpp"

#include "content/resources/balance_master.hpp"
#include "economy/indicators/currency_indicators.hpp"
#include "framework/time/time_master.hpp"
#include "framework/time/tween_timer.hpp"

namespace qb {

REGISTER(HardCurrencyController, Stage{PhaseM2, 360}, Stage{PhaseC2, 540}, SceneBeanController{});

void HardCurrencyController::AddValue(int value, float delay) {
    CurrencyController::AddValue(value, delay);
    RestartSaveCountdown();
}

void HardCurrencyController::SetValue(int value, float delay) {
    // The base's TryBuy comes through this override, so spending restarts the countdown too. The
    // base's AddValue does not, which is why AddValue restarts it itself.
    CurrencyController::SetValue(value, delay);
    RestartSaveCountdown();
}

Ref<CurrencyIconAnimator> HardCurrencyController::IconAnimator() const { return indicator->IconAnimator(); }

std::shared_ptr<BaseData> HardCurrencyController::CreateNewData() {
    const auto data = std::make_shared<CurrencyData>();
    data->value = BalanceMaster::GetConstantsConfig()->GetInt("StartHard", 50);
    return data;
}

void HardCurrencyController::RefreshIndicator() { indicator->SetValue(Value()); }

void HardCurrencyController::RestartSaveCountdown() {
    // Dropping the former countdown merges quick changes: at 60 seconds, changes at 0 and 40 give
    // one delayed save, at 100.
    if (m_TweenTimer) m_TweenTimer->Kill();
    m_TweenTimer = TweenTimer::Create(TimeMaster::GetRefTimer(m_SaveEverySeconds),
                                      {this, [] { MiniGameMaster::ForceSave(true); }});
}

} // namespace qb

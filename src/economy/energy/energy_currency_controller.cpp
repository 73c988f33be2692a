/*
 * Keeps the energy, which refills with time until it reaches the maximum. The record holds the
 * recharge timer, and `m_Timer` is the live countdown over it. AtValueSet starts or stops both
 * when a change crosses the maximum. Time that passed without a countdown is credited by CatchUp,
 * on loading and on return to the game.
 */
#include "economy/energy/energy_currency_controller.hpp"

#include "content/localization/localization.hpp"
#include "content/resources/balance_master.hpp"
#include "economy/indicators/currency_indicators.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "framework/time/time_master.hpp"
#include "framework/time/tween_timer.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(EnergyData);
REGISTER(EnergyCurrencyController, Stage{PhaseM2, 270}, Stage{PhaseC2, 140}, SceneBeanController{});

int EnergyUtils::MaxEnergy() { return BalanceMaster::GetConstantsConfig()->GetInt("MaxEnergy"); }
float EnergyUtils::RechargeTime() { return BalanceMaster::GetConstantsConfig()->GetFloat("EnergyRechargeTime"); }
int EnergyUtils::RechargeAmount() { return BalanceMaster::GetConstantsConfig()->GetInt("EnergyRechargeAmount"); }

using namespace EnergyUtils;

namespace {

// Rounds to the nearest period: at 120 seconds a refill, 200 seconds give 2 and 170 give 1. A
// recharge time of 0 gives none.
int NearestPeriods(float seconds) { return RechargeTime() > 0 ? RoundToInt(seconds / RechargeTime()) : 0; }

} // namespace

Ref<CurrencyIconAnimator> EnergyCurrencyController::IconAnimator() const { return indicator->IconAnimator(); }

void EnergyCurrencyController::AtTimeBoost(float seconds) {
    if (!IsMax()) SetValue(ValueAfter(NearestPeriods(seconds)));
}

void EnergyCurrencyController::AtPlayAnim() {
    if (IsMax()) return;
    // Finishing the former shake puts the counter back in place before `home` is read; otherwise a
    // replay would take a shifted position for home.
    m_TimeBoosterTween.Complete();
    const Ref<Node> counter = indicator->GetNode();
    const Vec2 home = counter->LocalPosition();
    m_TimeBoosterTween = Tweens::NewSequence();
    for (int move = 0; move < amountDrig; ++move) {
        const Vec2 offset{Random::Range(-radius, radius), Random::Range(0.0f, radius * deltaPositionY)};
        m_TimeBoosterTween.Append(TweenHelper::TweenDOLocalMove(counter, home + offset, timeDrig));
    }
    // Inserted at 0, the scaling runs beside the moves and lasts as long as all of them: 4 moves
    // of 0.1 seconds make 0.4.
    m_TimeBoosterTween.Insert(0, TweenHelper::TweenDoScale(counter, endSize, timeDrig * static_cast<float>(amountDrig)))
        .OnComplete({counter, [counter, home] {
                         counter->SetLocalScale(1);
                         counter->SetLocalPosition(home);
                     }});
}

std::vector<PushInfo> EnergyCurrencyController::GetPushes() {
    // With a maximum of 100, an amount of 50 sends no notification and 49 does.
    if (!HasData() || Value() >= MaxEnergy() * 0.5) return {};
    const float secondsToFull = RechargeTime() * static_cast<float>(MaxEnergy() - Value());
    return {{Clock::LocalNow().AddSeconds(secondsToFull), PushText::FromPair(Localize("notification/energy"))}};
}

std::shared_ptr<BaseData> EnergyCurrencyController::CreateNewData() {
    const auto data = std::make_shared<EnergyData>();
    data->value = MaxEnergy();
    return data;
}

void EnergyCurrencyController::AtValueSet(int value) {
    // Taken before the base stores the amount, to tell afterwards whether the maximum was crossed.
    // A change that stays below it, such as 80 to 60, leaves the running period alone.
    const bool wasMax = IsMax();
    CurrencyController::AtValueSet(value);
    if (IsMax() == wasMax) return;
    Data().rechargeTimer = wasMax ? TimeMaster::GetRefTimer(RechargeTime()) : TimeMaster::DefaultTimer();
    wasMax ? StartCountdown() : StopCountdown();
}

void EnergyCurrencyController::RefreshIndicator() { indicator->SetValue(Value()); }

void EnergyCurrencyController::AtDataLoaded() {
    // CreateNewData sets only the amount, so a new record may come without a timer.
    if (!Data().rechargeTimer) Data().rechargeTimer = TimeMaster::DefaultTimer();
    CatchUp();
}

void EnergyCurrencyController::OnApplicationFocus(bool hasFocus) {
    // `m_Inited` is tested before the record is touched, since focus can arrive during the
    // start-up.
    if (hasFocus && m_Inited && Data().rechargeTimer->IsCompleted()) CatchUp();
}

// Credits the time in which no countdown ran. Listeners are not told.
void EnergyCurrencyController::CatchUp() {
    StopCountdown();
    // ValueAfter caps at the maximum, so energy already at or above it is left out.
    if (!IsMax()) Data().value = ValueAfter(TakePassedPeriods());
    // The direct write passed AtValueSet by, so the timer and countdown are matched to the new
    // amount here.
    if (IsMax()) {
        Data().rechargeTimer = TimeMaster::DefaultTimer();
    } else {
        StartCountdown();
    }
    RefreshIndicator();
}

// Negative when the clock was set back. Periods of an older balance are converted, and the one in progress is dropped.
int EnergyCurrencyController::TakePassedPeriods() {
    std::shared_ptr<RefTimer>& timer = Data().rechargeTimer;
    const float savedLength = timer->TotalTime();
    if (const int back = savedLength > 0 && savedLength == RechargeTime() ? timer->PeriodsCount() : 0; back < 0) {
        // A clock set back takes away only the periods that the energy holds; the rest of the way back delays the
        // next refill, so that putting the clock right gives back what was taken and no more.
        const int held = RechargeAmount() > 0 ? Value() / RechargeAmount() : 0;
        // Say the clock went back 5 periods and the energy is 30 at 10 a refill: 3 are held, so -3
        // is taken. The start moves 3 periods earlier, and the other 2 remain as the delay.
        const int taken = std::max(back, -held);
        timer->SetStartTime(timer->StartTime().AddSeconds(static_cast<double>(taken) * savedLength));
        return taken;
    }
    const int periods = timer->RemovePeriods();
    if (savedLength == RechargeTime()) return periods;
    timer = TimeMaster::GetRefTimer(RechargeTime());
    // After a change of length from 240 to 120 seconds, each old period is worth 2 new ones, so 3
    // passed periods count as 6.
    return ToInt(static_cast<double>(periods) * NearestPeriods(savedLength));
}

int EnergyCurrencyController::ValueAfter(int periods) const {
    // Worked out in double, so a long absence cannot overflow before the result is held between 0
    // and the maximum.
    return std::min(std::max(ToInt(Value() + static_cast<double>(periods) * RechargeAmount()), 0), MaxEnergy());
}

void EnergyCurrencyController::StartCountdown() {
    StopCountdown();
    // A recharge time of 0 or less means no refills, and so no countdown.
    if (RechargeTime() <= 0) return;
    m_Timer = TweenTimer::Create(Data().rechargeTimer, {this, &EnergyCurrencyController::AtRecharged},
                                 {indicator, &EnergyIndicator::SetTime})
                  ->SetRepeat(true);
    // Shows the remaining time at once, without waiting for the countdown's first tick.
    indicator->SetTime(m_Timer->CurrentTimeStatus());
}

void EnergyCurrencyController::StopCountdown() {
    // The field is emptied before Kill, so a repeated call finds nothing left to stop.
    if (const auto countdown = std::exchange(m_Timer, nullptr)) countdown->Kill();
}

void EnergyCurrencyController::AtRecharged() {
    if (IsMax()) return StopCountdown();
    SetValue(SaturatingAdd(Value(), RechargeAmount()));
    // Trims an overshoot: at a maximum of 100, 98 plus 5 is stored as 103 and then as 100, and
    // listeners hear both.
    SetValue(std::min(Value(), MaxEnergy()));
}

} // namespace qb

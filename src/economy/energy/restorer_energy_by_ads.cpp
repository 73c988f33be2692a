/*
 * Decides between the larger first-of-the-day amount and the regular one. The saved time of the
 * last larger payment determines m_IsFirstInDay, and a countdown to midnight sets it again while
 * the game runs. A focus change drops the countdown, and regaining focus works it out anew from
 * the clock.
 */
#include "economy/energy/restorer_energy_by_ads.hpp"

#include "content/resources/balance_master.hpp"
#include "framework/time/time_master.hpp"
#include "framework/time/tween_timer.hpp"

namespace qb {

RestorerEnergyByAds::RestorerEnergyByAds(std::shared_ptr<RestoreEnergyDataByAds> data, Callback<> onChanged)
    : m_RestoreEnergyDataByAds(std::move(data)),
      m_CompleteTimerCallback(std::move(onChanged)),
      m_FirstReatoreValue(BalanceMaster::GetConstantsConfig()->GetInt("EnergyAddAdsFirst", 25)),
      m_RestoreValue(BalanceMaster::GetConstantsConfig()->GetInt("EnergyAddAds", 10)) {
    // No callback here: the owner does not hold this object yet, and its handler requires it.
    ConfigureTimer();
}

void RestorerEnergyByAds::ToCompleteRestore() {
    if (!m_IsFirstInDay) return;
    m_RestoreEnergyDataByAds->m_LastRestoreByAds = TimeMaster::Now();
    ConfigureTimer();
    m_CompleteTimerCallback();
}

void RestorerEnergyByAds::ChangeApplicationFocus(bool hasFocus) {
    StopCountdown();
    if (!hasFocus || m_IsFirstInDay) return;
    ConfigureTimer();
    if (m_IsFirstInDay) m_CompleteTimerCallback();
}

// Counts down to the midnight after the last first advertisement, if that still lies ahead.
void RestorerEnergyByAds::ConfigureTimer() {
    const std::optional<DateTime>& last = m_RestoreEnergyDataByAds->m_LastRestoreByAds;
    // A payment at 22:00 leaves 1800 seconds at 23:30; at 00:10 the next day it is -600, so the
    // larger amount is due. With no payment yet, the 0 means the same.
    const double secondsLeft = last ? (last->Date().AddDays(1) - TimeMaster::Now()).TotalSeconds() : 0;
    m_IsFirstInDay = secondsLeft <= 0;
    if (m_IsFirstInDay) return;
    // Callers arrive with no countdown running, so none is overwritten.
    m_RestoreTimer = TweenTimer::Create(TimeMaster::GetRefTimer(static_cast<float>(secondsLeft)),
                                        {this, &RestorerEnergyByAds::AtMidnight});
}

void RestorerEnergyByAds::StopCountdown() {
    if (const auto countdown = std::exchange(m_RestoreTimer, nullptr)) countdown->Kill();
}

void RestorerEnergyByAds::AtMidnight() {
    // Set before the callback, whose handler reads the new amount.
    m_IsFirstInDay = true;
    StopCountdown();
    m_CompleteTimerCallback();
}

} // namespace qb

#pragma once

#include "framework/prelude.hpp"

namespace qb {

class TweenTimer;

struct RestoreEnergyDataByAds {
    /// When an advertisement last paid the first-of-the-day amount.
    std::optional<DateTime> m_LastRestoreByAds;

    DESCRIBE(RestoreEnergyDataByAds, (), m_LastRestoreByAds)
};

/// Says how much energy an advertisement gives: the first after each midnight gives more.
class RestorerEnergyByAds : public Object {
public:
    /// The callback runs whenever the amount changes.
    RestorerEnergyByAds(std::shared_ptr<RestoreEnergyDataByAds> data, Callback<> onChanged);
    ~RestorerEnergyByAds() override { StopCountdown(); }

    int GetRestoreValue() const { return m_IsFirstInDay ? m_FirstReatoreValue : m_RestoreValue; }
    /// An advertisement has paid.
    void ToCompleteRestore();
    void ChangeApplicationFocus(bool hasFocus);

private:
    void ConfigureTimer();
    void StopCountdown();
    void AtMidnight();

    std::shared_ptr<RestoreEnergyDataByAds> m_RestoreEnergyDataByAds;
    Callback<> m_CompleteTimerCallback;
    std::shared_ptr<TweenTimer> m_RestoreTimer;
    int m_FirstReatoreValue;
    int m_RestoreValue;
    bool m_IsFirstInDay = true;
};

} // namespace qb

#pragma once

#include "framework/prelude.hpp"

namespace qb {

class TweenTimer;

struct RestoreEnergyDataByAds {
    /// When an advertisement last paid the first-of-the-day amount.
    std::optional<DateTime> m_LastRestoreByAds;

    DESCRIBE(RestoreEnergyDataByAds, (), m_LastRestoreByAds)
};

/// Says how much energy an advertisement gives.
class IRestorerEnergyByAds {
public:
    virtual ~IRestorerEnergyByAds() = default;
    virtual int GetRestoreValue() const = 0;
    /// An advertisement has paid.
    virtual void ToCompleteRestore() = 0;
    virtual void ChangeApplicationFocus(bool hasFocus) = 0;
};

/// The first advertisement after each midnight gives more than the others.
class RestorerEnergyByAds : public Object, public IRestorerEnergyByAds {
public:
    /// The callback runs whenever the amount changes.
    RestorerEnergyByAds(std::shared_ptr<RestoreEnergyDataByAds> data, Callback<> onChanged);
    ~RestorerEnergyByAds() override { StopCountdown(); }

    int GetRestoreValue() const override { return m_IsFirstInDay ? m_FirstReatoreValue : m_RestoreValue; }
    void ToCompleteRestore() override;
    void ChangeApplicationFocus(bool hasFocus) override;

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

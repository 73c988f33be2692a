#pragma once

#include "board/model/time_boost_listener.hpp"
#include "economy/currency/currency_controller.hpp"
#include "framework/time/ref_timer.hpp"
#include "services/notifications/push_info.hpp"

namespace qb {

class EnergyIndicator;
class TweenTimer;

struct EnergyData : CurrencyData {
    /// The period in progress; unset while energy is full.
    std::shared_ptr<RefTimer> rechargeTimer = std::make_shared<RefTimer>();

    DESCRIBE(EnergyData, (CurrencyData), rechargeTimer)
};

/// The balance of the refill, read anew at every use.
namespace EnergyUtils {
int MaxEnergy();
/// Seconds. Energy does not refill unless this is positive.
float RechargeTime();
int RechargeAmount();
} // namespace EnergyUtils

/// The energy that producers spend. Below its maximum it refills, also while the game is closed; what rewards and
/// purchases add beyond the maximum stays.
class EnergyCurrencyController : public CurrencyController<EnergyCurrencyController, EnergyData>,
                                 public ITimeBoostListener,
                                 public IPushNotificationsController {
public:
    CurrencyType Type() const override { return CurrencyType::Energy; }
    bool IsMax() const { return Value() >= EnergyUtils::MaxEnergy(); }
    IShortageHandler& GetShortageHandler() override { return m_ShortageHandler; }
    Ref<CurrencyIconAnimator> IconAnimator() const override;

    void AtTimeBoost(float seconds) override;
    void AtPlayAnim() override;
    /// A reminder for when energy is full again, if less than half is left.
    std::vector<PushInfo> GetPushes() override;

    void Init() override { m_Inited = true; }
    std::shared_ptr<BaseData> CreateNewData() override;

private:
    void AtValueSet(int value) override;
    void RefreshIndicator() override;
    void AtDataLoaded() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override { StopCountdown(); }

    void CatchUp();
    int TakePassedPeriods();
    int ValueAfter(int periods) const;
    void StartCountdown();
    void StopCountdown();
    void AtRecharged();

    Ref<EnergyIndicator> indicator;
    // The counter's shake at a time skip: so many moves of `timeDrig` seconds each, while it grows to `endSize`.
    float radius = 8;
    int amountDrig = 10;
    float timeDrig = 0.05f;
    float deltaPositionY = 0.5f;
    float endSize = 1.1f;

    std::shared_ptr<TweenTimer> m_Timer;
    Tween m_TimeBoosterTween;
    EnergyShortageHandler m_ShortageHandler;
    bool m_Inited = false;

    DESCRIBE(EnergyCurrencyController, (DataController<EnergyData>), indicator, radius, amountDrig, timeDrig,
             deltaPositionY, endSize)
};

} // namespace qb

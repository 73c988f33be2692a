#pragma once

#include "economy/currency/currency_controller.hpp"

namespace qb {

class HardCurrencyIndicator;
class TweenTimer;

/// The player's crystals. They are bought with money, so a save that may reach the server follows a minute after the
/// last change.
class HardCurrencyController : public CurrencyController<HardCurrencyController> {
public:
    CurrencyType Type() const override { return CurrencyType::Hard; }
    void AddValue(int value, float delay = 0) override;
    void SetValue(int value, float delay = 0) override;
    IShortageHandler& GetShortageHandler() override { return m_ShortageHandler; }
    Ref<CurrencyIconAnimator> IconAnimator() const override;
    std::shared_ptr<BaseData> CreateNewData() override;

private:
    void RefreshIndicator() override;
    void RestartSaveCountdown();

    Ref<HardCurrencyIndicator> indicator;
    float m_SaveEverySeconds = 60;
    std::shared_ptr<TweenTimer> m_TweenTimer;
    HardShortageHandler m_ShortageHandler;

    DESCRIBE(HardCurrencyController, (DataController<CurrencyData>), indicator, m_SaveEverySeconds)
};

} // namespace qb

/*
 * Binds the shared currency rules to the coins, with their own counter and shortage handler.
 */
#pragma once

#include "economy/currency/currency_controller.hpp"

namespace qb {

class SoftCurrencyIndicator;

/// The player's coins.
class SoftCurrencyController : public CurrencyController<SoftCurrencyController> {
public:
    CurrencyType Type() const override { return CurrencyType::Soft; }
    IShortageHandler& GetShortageHandler() override { return m_ShortageHandler; }
    Ref<CurrencyIconAnimator> IconAnimator() const override;
    std::shared_ptr<BaseData> CreateNewData() override;

private:
    void RefreshIndicator() override;

    // IconAnimator and RefreshIndicator use it without a check, and loading the record already
    // refreshes, so it must be set by then.
    Ref<SoftCurrencyIndicator> indicator;
    SoftShortageHandler m_ShortageHandler;

    DESCRIBE(SoftCurrencyController, (DataController<CurrencyData>), indicator)
};

} // namespace qb

/*
 * Supplies the coins' starting amount and counter, while paying, adding and storing follow the
 * base class.
 */
#include "economy/currency/soft_currency_controller.hpp"

#include "content/resources/balance_master.hpp"
#include "economy/indicators/currency_indicators.hpp"

namespace qb {

REGISTER(SoftCurrencyController, Stage{PhaseM2, 220}, Stage{PhaseC2, 470}, SceneBeanController{});

Ref<CurrencyIconAnimator> SoftCurrencyController::IconAnimator() const { return indicator->IconAnimator(); }

std::shared_ptr<BaseData> SoftCurrencyController::CreateNewData() {
    const auto data = std::make_shared<CurrencyData>();
    data->value = BalanceMaster::GetConstantsConfig()->GetInt("StartSoft", 100);
    return data;
}

// Reads the amount when it runs, so a refresh delayed by a flying icon shows the newest value.
void SoftCurrencyController::RefreshIndicator() { indicator->SetValue(Value()); }

} // namespace qb

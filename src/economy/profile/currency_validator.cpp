/*
 * Ties the profile's mirror methods to the level and to three balances. A subscription reports
 * only later changes, so each one is paired with an immediate call that copies the present value.
 */
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/levels/xp_currency_controller.hpp"
#include "economy/profile/player_controller.hpp"
#include "framework/injection/markers.hpp"

namespace qb {
namespace {

/// Keeps the profile's copies of the level and the balances in step.
class CurrencyValidator : public BaseController {
    void Init() override {
        m_XpCurrencyController->OnLevelUpConfirmed.Subscribe(m_PlayerController, &PlayerController::ValidateLevel);
        // This class has experience copied only here and at each confirmed level, so in between
        // the profile's xp may lag behind what has been collected.
        m_PlayerController->ValidateLevel();
        Follow(*m_EnergyCurrencyController, &PlayerController::ValidateEnergy);
        Follow(*m_SoftCurrencyController, &PlayerController::ValidateSoft);
        Follow(*m_HardCurrencyController, &PlayerController::ValidateHard);
    }

    // With 500 coins held at the start, ValidateSoft(500) runs at once and later runs with each
    // new amount. The method pointer chooses the field, so one routine serves all three
    // currencies.
    void Follow(ICurrencyController& currency, void (PlayerController::*mirror)(int)) const {
        const Callback<int> callback(m_PlayerController, mirror);
        currency.OnChangeValue.Subscribe(callback);
        callback(currency.Value());
    }

    Inject<SoftCurrencyController> m_SoftCurrencyController;
    Inject<HardCurrencyController> m_HardCurrencyController;
    Inject<EnergyCurrencyController> m_EnergyCurrencyController;
    Inject<XpCurrencyController> m_XpCurrencyController;
    Inject<PlayerController> m_PlayerController;

    DESCRIBE(CurrencyValidator, (), m_SoftCurrencyController, m_HardCurrencyController, m_EnergyCurrencyController,
             m_XpCurrencyController, m_PlayerController)
};
REGISTER(CurrencyValidator, Stage{PhaseM2, 291}, Stage{PhaseC2, 361}, SceneBeanController{});

} // namespace
} // namespace qb

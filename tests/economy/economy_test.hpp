#pragma once

#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/levels/xp_currency_controller.hpp"
#include "engine/ui/text.hpp"
#include "mechanics/mechanics_test.hpp"
#include "services/analytics/analytic_master.hpp"

namespace qb {

/// A board with one producer, at `kProducer`, and a balance of the tests' own.
class EconomyTest : public MechanicsTest {
protected:
    static constexpr Point kProducer{0, 0};

    EconomyTest() {
        SetConstant("MaxEnergy", "50");
        SetConstant("EnergyRechargeTime", "120");
        SetConstant("EnergyRechargeAmount", "1");
        SetConstant("StartSoft", "100");
        SetConstant("StartHard", "50");
    }

    void Open() { OpenBoard({"Toolbox3"}); }
    std::string Label(std::string_view node) { return Wait(node)->GetComponent<Text>()->text; }

    static SoftCurrencyController& Coins() { return *SoftCurrencyController::Instance(); }
    static XpCurrencyController& Xp() { return *XpCurrencyController::Instance(); }
    static void SetEnergy(int value) { EnergyCurrencyController::Instance()->SetValue(value); }
    /// How often the analytics event was sent in this run.
    static auto Sent(const std::string& id) {
        return std::ranges::count_if(AnalyticMaster::Logs(), [&](const auto& event) { return event.EventID() == id; });
    }
};

} // namespace qb

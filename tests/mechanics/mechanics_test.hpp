#pragma once

#include "board/input/selection_controller.hpp"
#include "board/model/gi_config_provider.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "services/testing/testing_flags.hpp"
#include "support/board_test.hpp"

namespace qb {

/// A board on which items are used through taps and the info panel's buttons.
class MechanicsTest : public BoardTest {
protected:
    /// The first room's periods are then as long as the sheet says.
    MechanicsTest() { SetConstant("FirstRoomSpeedUp", "1"); }

    void Select(Point cell) {
        if (SelectionController::Instance()->Selected() != ItemAt(cell)) TapCell(cell);
    }
    /// Taps the item that many times, after the tap that selects it.
    void Use(Point cell, int times = 1) {
        Select(cell);
        for (int i = 0; i < times; ++i) TapCell(cell);
    }
    /// Presses the item's button of that name on the info panel.
    void Act(Point cell, const std::string& action) {
        Select(cell);
        Tap("Actions/" + action + "/Button");
    }
    bool Offers(const std::string& action) { return static_cast<bool>(FindNode("Actions/" + action + "/Button")); }
    /// Sits through the advertisement that has just been asked for.
    void WatchAd() {
        Wait("PlaceholderAd");
        Skip(4);
        Play(1);
    }

    template <class Box>
    static std::shared_ptr<Box> BoxAt(Point cell) {
        return ItemAt(cell)->GetBox<Box>();
    }
    /// Changes a type's balance for this run.
    template <class Module>
    static Module& Balance(std::string_view key) {
        return const_cast<Module&>(*GIConfigProvider::RequireConfig(GIKey::Parse(key))->GetModule<Module>());
    }
    /// Gives a type one more module for this run.
    template <class Module>
    static Module& AddModule(std::string_view key) {
        const auto module = std::make_shared<Module>();
        const_cast<GIConfig&>(*GIConfigProvider::RequireConfig(GIKey::Parse(key))).modules.push_back(module);
        return *module;
    }
    static int ItemsCount() { return GIMaster::Field()->ItemsCount(); }
    static int Energy() { return EnergyCurrencyController::Instance()->Value(); }
    static int Crystals() { return HardCurrencyController::Instance()->Value(); }
    static void SetCrystals(int value) { HardCurrencyController::Instance()->SetValue(value); }
};

} // namespace qb

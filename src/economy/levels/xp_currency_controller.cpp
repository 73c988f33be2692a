/*
 * Turns collected experience into levels and pays each level's rewards. A click opens the level
 * window, and that window's level-up click leads to AtWindowLevelUp, which raises the level,
 * redraws both displays and then announces the result. Threshold and rewards are both looked up by
 * the current level, so IncreaseLevel must use them before it raises the level.
 */
#include "economy/levels/xp_currency_controller.hpp"

#include "board/field/field_roles.hpp"
#include "economy/indicators/xp_indicator.hpp"
#include "economy/levels/level_up_window.hpp"
#include "economy/levels/levels_config.hpp"
#include "framework/save/data_manager.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {
namespace {

// The levels that attribution takes for a second and a fifth day of play.
constexpr int kDay2Level = 11, kDay5Level = 15;

} // namespace

REGISTER(XpData);
REGISTER(XpCurrencyController, Stage{PhaseM2, 370}, Stage{PhaseC2, 150}, SceneBeanController{});

Ref<CurrencyIconAnimator> XpCurrencyController::IconAnimator() const { return indicator->IconAnimator(); }

void XpCurrencyController::ShowWindow() {
    window->Show();
    ValidateWindow();
}

// A target at or below the present level raises nothing, yet the bar is still emptied and the
// event still goes out.
void XpCurrencyController::TestingIncreaseLevel(int currentLevel) {
    while (Level() < std::min(currentLevel, MaxLvl())) IncreaseLevel();
    Data().value = 0;
    ResetIndicator();
    OnLevelUpConfirmed(Level());
}

void XpCurrencyController::Preload() {
    Controller::Preload();
    clickTrigger->OnClick.Subscribe(this, &XpCurrencyController::ShowWindow);
    window->OnLevelUpClick.Subscribe(this, &XpCurrencyController::AtWindowLevelUp);
    // Until this assignment m_Config has no rows, and reading a threshold or rewards throws.
    m_Config = Require(LevelsBigConfig::GetLevelsConfig(), "the levels sheet");
}

void XpCurrencyController::RefreshIndicator() { indicator->DoSetAll(Value(), CurrentLevelTreshold(), Level()); }

void XpCurrencyController::ResetIndicator() { indicator->SetAll(Value(), CurrentLevelTreshold(), Level()); }

void XpCurrencyController::ValidateWindow() {
    window->SetValues(Level(), CurrentLevelTreshold(), Value(), CurrentLevelRewards(), MaxLvl());
}

void XpCurrencyController::AtWindowLevelUp() {
    IncreaseLevel();
    ValidateWindow();
    ResetIndicator();
    indicator->DoUnfill();
    window->Indicator()->DoUnfill();
    OnLevelUpConfirmed(Level());
    AnalyticEvents::SendEventLevelUp(Level());
}

void XpCurrencyController::QueueRewards() {
    auto& pocket = Require(World::Find<IPocket>(Search::All), "the scene's pocket");
    for (const auto& reward : CurrentLevelRewards()) pocket.AddItemToQueue(reward, PlayType::story);
    // The autosave that keeps the new level must keep its rewards too.
    Require(DataManager::TryGetData("Pocket", false), "the pocket's record").MarkData();
}

void XpCurrencyController::IncreaseLevel() {
    QueueRewards();
    // With 130 collected and a threshold of 100, 30 stay for the next level. A developer's jump
    // can take the value below zero; TestingIncreaseLevel clears it afterwards.
    Data().value = ToInt(static_cast<double>(Value()) - CurrentLevelTreshold());
    ++Data().Level;
    Data().MarkData();
    // Levels rise one at a time, so a jump from 9 to 12 still passes 11 and sends this event.
    if (Level() == kDay2Level) AnalyticEvents::SendEventDay2();
    if (Level() == kDay5Level) AnalyticEvents::SendEventDay5();
}

} // namespace qb

#pragma once

#include "economy/currency/currency_controller.hpp"
#include "economy/levels/levels_config.hpp"

namespace engine {
class Button;
}

namespace qb {

class LevelUpWindow;
class XpIndicator;

/// Its value is the experience collected towards the next level.
struct XpData : CurrencyData {
    int Level = 1;

    DESCRIBE(XpData, (CurrencyData), Level)
};

/// Experience and the player's level. The level never rises by itself: the player confirms each step in its window.
class XpCurrencyController : public CurrencyController<XpCurrencyController, XpData> {
public:
    /// With the new level.
    Event<int> OnLevelUpConfirmed;

    CurrencyType Type() const override { return CurrencyType::XP; }
    IShortageHandler& GetShortageHandler() override { return m_ShortageHandler; }
    Ref<CurrencyIconAnimator> IconAnimator() const override;

    int Level() const { return Data().Level; }
    int MaxLvl() const { return m_Config.MaxLevel(); }
    int CurrentLevelTreshold() const { return m_Config.GetLevelXp(Level()); }
    const GIDataList& CurrentLevelRewards() const { return m_Config.GetLevelRewards(Level()); }
    bool CanLevelUp() const { return Level() < MaxLvl() && Value() >= CurrentLevelTreshold(); }

    void ShowWindow();
    /// For developers: jumps to a level, with the rewards on the way, and empties the bar.
    void TestingIncreaseLevel(int currentLevel);

    void Preload() override;

private:
    void AtValueSet(int value) override { Data().value = value; }
    void RefreshIndicator() override;
    void AtDataLoaded() override { ResetIndicator(); }
    void ResetIndicator();
    void ValidateWindow();
    void AtWindowLevelUp();
    void QueueRewards();
    void IncreaseLevel();

    Ref<XpIndicator> indicator;
    Ref<LevelUpWindow> window;
    Ref<Button> clickTrigger;
    LevelsBigConfig m_Config;
    XPShortageHanlder m_ShortageHandler;

    DESCRIBE(XpCurrencyController, (DataController<XpData>), indicator, window, clickTrigger)
};

} // namespace qb

#pragma once

#include "framework/time/tween_timer.hpp"
#include "liveops/battle_pass/battle_pass_window_roles.hpp"
#include "liveops/battle_pass/views/level_lots.hpp"
#include "liveops/events/event_status.hpp"
#include "ui/widgets/fill_bar.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class BattlePassInfoWindow;

/// A price on a button, with one listener at a time.
class PurchaseTextButton : public Component, public IBattlePassButtonToBuyLevel {
public:
    void SetText(std::string text) { m_Text->text = std::move(text); }
    void SetIcon(std::shared_ptr<Sprite> icon) { m_Icon->sprite = std::move(icon); }
    void RemoveAllCallbacks() { m_Button->OnClick.Clear(); }
    void AddCallback(Callback<> callback);
    /// Replaces every listener.
    void SafeAddCallback(Callback<> callback);
    void SetActivate() override { SetActive(true); }
    void SetDeactivate() override { SetActive(false); }

private:
    Ref<Button> m_Button;
    Ref<Image> m_Icon;
    Ref<Text> m_Text;

    DESCRIBE(PurchaseTextButton, (Component), m_Button, m_Icon, m_Text)
};

/// The pass of a running event: its art and time left, the bar of the level being filled, the offer to buy that level
/// and the strip of levels.
class WindowBattlePass : public Window, public IBattlePassWindow {
public:
    void Init(EventNumber eventNumber, std::shared_ptr<const EventResourceProvider> eventProvider,
              Callback<> dragCallback) override;
    void UpdateTimer(std::shared_ptr<RefTimer> timer) override;
    void SetData(std::shared_ptr<const BattlePassWindowSettings> windowSettings, int lasCompletedLevel,
                 BuyLevelCallback clickCallback) override;
    void SetCompletedPass(bool, bool) override {}
    void UpdateStatusesLots(int countCompletedLevels) override;
    void UpdateCurrency(int currency, int needCurrency, int levelData, int priceLevel) override;
    bool IsOpen() const override { return GetNode().IsActive(); }
    void ShowWindow() override;
    void HideWindow() override { Hide(); }
    void ShowAdditionalLevelAnimaton() override;
    Ref<IContainerBattlePass> GetContainer() const override;
    Ref<IBattlePassButtonToBuyLevel> GetBuyLevelButton() const override { return m_PurchaseButton; }

    void UpdateLocalize();

protected:
    void OnEnable() override { UpdateLocalize(); }
    Tween CreateShowTween() override;

private:
    void AtPurchaseClick();
    void AtTimerTick(TimerStatus status);
    /// Brings the separator to the middle of the view.
    float TargetPositionX() const;

    Ref<BattlePassInfoWindow> m_InfoWindow;
    Ref<PurchaseTextButton> m_PurchaseButton;
    Ref<FillBar> m_FillBar;
    Ref<Text> m_TextLevel, m_TextTitle;
    /// The sentence that offers the level.
    Ref<Text> m_TextSkip;
    Ref<Text> m_TextTimer;
    Ref<ContainerBattlePass> m_ContainerBP;
    Ref<Button> m_ButtonInfo;
    Ref<Button> m_ButtonClose;
    Ref<Image> m_ImageBack, m_ImageDecor;

    BuyLevelCallback m_ClickCallback;
    std::shared_ptr<TweenTimer> m_Timer;
    EventNumber m_EventNumber = EventNumber::event0;

    DESCRIBE(WindowBattlePass, (Window), m_InfoWindow, m_PurchaseButton, m_FillBar, m_TextLevel, m_TextTitle,
             m_TextSkip, m_TextTimer, m_ContainerBP, m_ButtonInfo, m_ButtonClose, m_ImageBack, m_ImageDecor)
};

namespace BattlePassTexts {
/// "event1/start/title".
std::string TitleKey(EventNumber number);
} // namespace BattlePassTexts

} // namespace qb

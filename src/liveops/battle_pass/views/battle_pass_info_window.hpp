#pragma once

#include "economy/indicators/xp_indicator.hpp"
#include "engine/ui/canvas_group.hpp"
#include "liveops/battle_pass/views/battle_pass_window.hpp"
#include "ui/widgets/container_blocks.hpp"

namespace qb {

/// The pages of an event's explanation, a template in the event's art: "Events/event1/PagesList_event1".
class PagesList : public Component, public IPages {
public:
    int GetCountPages() const override { return static_cast<int>(m_Blocks.size()); }
    Ref<PageBlock> GetBlockAtIndex(int index) const override;
    Ref<Node> GetRectTransform() const override { return Ref<Node>(GetNode()); }

private:
    std::vector<Ref<PageBlock>> m_Blocks;

    DESCRIBE(PagesList, (Component), m_Blocks)
};

/// Explains the pass in pages that the player swipes; the last page offers the way on to the pass.
class BattlePassInfoWindow : public Window, public IBattlePassInfoWindow {
public:
    /// For the event now running; the pages of an earlier event go.
    void Init(EventNumber eventNumber, std::shared_ptr<const EventResourceProvider> eventProvider) override;
    void ShowPages(bool needEnableWindowInStack) override { Window::Show(needEnableWindowInStack, true); }

    void AtChangePage(int index);
    void AtContinueClick();

    int PageCount() const { return m_Pages ? m_Pages->GetCountPages() : 0; }
    /// The event whose pages it holds.
    EventNumber PagesEvent() const { return m_EventNumber; }

private:
    void Awake() override;
    void ShowButton(bool show);
    void UpdateDots();
    void ClearPages();

    Ref<Text> m_TextTitle;
    Ref<Node> m_PagesRoot;
    Ref<Node> m_DotsRoot;
    Ref<Image> m_Dot;
    Ref<Button> m_ButtonContinue;
    Ref<Button> m_ButtonClose;
    Ref<CanvasGroup> m_ButtonCanvasGroup;
    Ref<ContainerBlocks> m_ContainerBlocks;
    Ref<WindowBattlePass> m_BattlePass;
    /// The first for the page on show.
    TwoSprites m_SpritesDot;
    float m_ButtonShowTime = 0.3f;

    std::vector<Ref<Image>> m_Dots;
    int m_CurrentIndex = 0;
    Ref<PagesList> m_Pages;
    EventNumber m_EventNumber = EventNumber::event0;
    Sequence m_Sequence;

    DESCRIBE(BattlePassInfoWindow, (Window), m_TextTitle, m_PagesRoot, m_DotsRoot, m_Dot, m_ButtonContinue,
             m_ButtonClose, m_ButtonCanvasGroup, m_ContainerBlocks, m_BattlePass, m_SpritesDot, m_ButtonShowTime)
};

/// What the results window shows once the last level was reached: the event's chest and the time left. The first
/// look after the last level differs from the later ones.
class CompleteButtlePassFrame : public Component {
public:
    void Init(const EventResourceProvider& provider);
    void SetWasCompletedBattlePass(bool wasTake);
    void AtTimerTick(TimerStatus status);

private:
    Ref<Image> m_ImagePattern;
    Ref<Image> m_ImageItemIcon;
    Ref<Node> m_Highlight;
    Ref<XPStarGlowTween> m_Tweener;
    Ref<Node> m_FirstShowRoot;
    Ref<Node> m_OtherShowRoot;
    Ref<Text> m_TextTimer;
    Sequence m_Glow;

    DESCRIBE(CompleteButtlePassFrame, (Component), m_ImagePattern, m_ImageItemIcon, m_Highlight, m_Tweener,
             m_FirstShowRoot, m_OtherShowRoot, m_TextTimer)
};

/// The pass during its event's day of results: the same strip and buy button, and a frame in place of the bar.
class EndBattlePassWindow : public Window, public IBattlePassWindow {
public:
    void Init(EventNumber eventNumber, std::shared_ptr<const EventResourceProvider> eventProvider,
              Callback<> dragCallback) override;
    void UpdateTimer(std::shared_ptr<RefTimer> timer) override;
    void SetData(std::shared_ptr<const BattlePassWindowSettings> windowSettings, int lasCompletedLevel,
                 BuyLevelCallback clickCallback) override;
    void SetCompletedPass(bool wasMaxLevel, bool isCompleted) override;
    void UpdateStatusesLots(int countCompletedLevels) override;
    void UpdateCurrency(int currency, int needCurrency, int levelData, int priceLevel) override;
    bool IsOpen() const override { return m_IsOpen; }
    void ShowWindow() override;
    void HideWindow() override { Hide(); }
    void ShowAdditionalLevelAnimaton() override {}
    Ref<IContainerBattlePass> GetContainer() const override;
    Ref<IBattlePassButtonToBuyLevel> GetBuyLevelButton() const override { return m_PurchaseButton; }

protected:
    void AtBecomeShow() override;
    void AtEndShow() override;
    void AtBecomeHide() override;
    void AtBecomeTempHide() override;
    Tween CreateShowTween() override;

private:
    void AtPurchaseClick();
    void AtTimerComplete();
    /// Brings the lot after the last completed one to the middle of the view.
    float TargetPositionX() const;

    Ref<PurchaseTextButton> m_PurchaseButton;
    Ref<ContainerBattlePass> m_ContainerBP;
    Ref<CompleteButtlePassFrame> m_FrameComplete;
    /// Shown while the pass is below its last level.
    Ref<Node> m_ProgressFrame;
    Ref<Text> m_TextTitle;
    Ref<Button> m_ButtonClose;

    BuyLevelCallback m_ClickCallback;
    std::shared_ptr<TweenTimer> m_Timer;
    EventNumber m_EventNumber = EventNumber::event0;
    bool m_IsOpen = false;
    bool m_IsOpening = false;

    DESCRIBE(EndBattlePassWindow, (Window), m_PurchaseButton, m_ContainerBP, m_FrameComplete, m_ProgressFrame,
             m_TextTitle, m_ButtonClose)
};

} // namespace qb

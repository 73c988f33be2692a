/*
 * Runs two windows of the pass: the paged explanation and the one for the results day. In the
 * first, Init replaces the pages and dots, and then each page change moves the lit dot and decides
 * whether the continue button shows. In the second, Init sets up the strip, the frame and the
 * buttons and SetData fills the strip, while m_IsOpening and m_IsOpen follow the show tween and
 * decide when OnWindowOpen is raised.
 */
#include "liveops/battle_pass/views/battle_pass_info_window.hpp"

#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "liveops/events/event_resource_provider.hpp"

namespace qb {

REGISTER(PagesList);
REGISTER(BattlePassInfoWindow, SceneBeanController{});
REGISTER(CompleteButtlePassFrame);
REGISTER(EndBattlePassWindow, SceneBeanController{});

// An index outside 0 to count - 1 is logged and gives null, so callers have to check the result.
Ref<PageBlock> PagesList::GetBlockAtIndex(int index) const {
    if (index < 0 || index >= GetCountPages()) {
        Log::Error("Запрашиваемы индекс слишком велик, PagesList");
        return nullptr;
    }
    return m_Blocks[index];
}

void BattlePassInfoWindow::Awake() {
    m_ButtonClose->OnClick.Subscribe(this, &Window::Hide);
    m_ContainerBlocks->OnChangePage.Subscribe(this, &BattlePassInfoWindow::AtChangePage);
    m_ButtonContinue->OnClick.Subscribe(this, &BattlePassInfoWindow::AtContinueClick);
}

// A new event in the same scene brings its own pages: the earlier ones and their dots go.
void BattlePassInfoWindow::Init(EventNumber eventNumber, std::shared_ptr<const EventResourceProvider> eventProvider) {
    m_Sequence.Kill();
    m_EventNumber = eventNumber;
    // Clears m_Pages as well, so that if the new template can't be had, PageCount gives 0 and no
    // dots are made.
    ClearPages();
    m_CurrentIndex = 0;
    const std::string name = fmt::format("{0}{1}", "PagesList_", EnumName(eventNumber));
    if (!eventProvider) {
        Log::Error("IEventResourcesProvider is null in BattlePassInfoWindow");
    } else if (const Ref<Node> pagesTemplate = eventProvider->GetTemplate(name)) {
        m_Pages = Instantiate(pagesTemplate, m_PagesRoot)->GetComponent<PagesList>();
    }
    if (m_Pages) {
        m_Pages->GetNode().SetLocalPosition({});
        m_ContainerBlocks->Init(m_Pages);
        m_ContainerBlocks->OnOpenWindow(0);
    } else {
        Log::Warning("No pages {} for the pass's explanation", name);
    }
    m_TextTitle->text = Localize(BattlePassTexts::TitleKey(eventNumber));
    for (int i = 0; i < PageCount(); ++i) {
        const Ref<Image> dot = Instantiate(m_Dot, m_DotsRoot);
        dot->SetActive(true);
        m_Dots.push_back(dot);
    }
    UpdateDots();
    m_ButtonContinue->SetActive(true);
    ShowButton(false);
}

// The container's move is stopped before the nodes are destroyed, so no tween goes on working on a
// page that is gone.
void BattlePassInfoWindow::ClearPages() {
    m_ContainerBlocks->KillMoveTween();
    if (m_Pages) m_Pages->GetNode().Destroy();
    m_Pages = nullptr;
    for (const Ref<Image>& dot : m_Dots) dot->GetNode().Destroy();
    m_Dots.clear();
}

void BattlePassInfoWindow::AtChangePage(int index) {
    m_CurrentIndex = index;
    UpdateDots();
    // Indices start at 0: with three pages, index 2 gives 2 + 1 == 3 and is the last. Going back
    // to index 1 hides the button again, and reaching the end once more raises OnEndPages again.
    const bool isLast = index + 1 == PageCount();
    if (isLast) OnEndPages();
    ShowButton(isLast);
}

void BattlePassInfoWindow::UpdateDots() {
    for (int i = 0; i < std::ssize(m_Dots); ++i) m_Dots[i]->sprite = m_SpritesDot.GetSprite(i == m_CurrentIndex);
}

void BattlePassInfoWindow::ShowButton(bool show) {
    // A fade still running is killed first: otherwise the end of an earlier fade-out could switch
    // off a button that has just been asked to show.
    m_Sequence.Kill();
    if (show) m_ButtonContinue->SetActive(true);
    m_Sequence =
        Tweens::NewSequence().Append(TweenHelper::TweenDOFade(m_ButtonCanvasGroup, show ? 1 : 0, m_ButtonShowTime));
    if (!show) m_Sequence.OnComplete({this, [this] { m_ButtonContinue->SetActive(false); }});
    m_Sequence.SetLink(this);
}

void BattlePassInfoWindow::AtContinueClick() {
    if (m_BattlePass) m_BattlePass->Show(false, false);
}

void CompleteButtlePassFrame::Init(const EventResourceProvider& provider) {
    // Init can run again for a later event, so the endless glow is killed before another is
    // started on the same highlight.
    m_Glow.Kill();
    if (m_Tweener) m_Glow = m_Tweener->BuildGlowTween(m_Highlight).SetLoops(Tween::kForever).SetLink(this);
    m_ImageItemIcon->sprite = provider.GetData<Sprite>("RewardChest");
    m_ImagePattern->sprite = provider.GetData<Sprite>("Pattern");
}

void CompleteButtlePassFrame::SetWasCompletedBattlePass(bool wasTake) {
    m_FirstShowRoot->SetActive(!wasTake);
    m_OtherShowRoot->SetActive(wasTake);
}

void CompleteButtlePassFrame::AtTimerTick(TimerStatus status) {
    m_TextTimer->text = SecondsText::ToLabeledString(status.TimeLeft(), true, true);
}

void EndBattlePassWindow::Init(EventNumber eventNumber, std::shared_ptr<const EventResourceProvider> eventProvider,
                               Callback<> dragCallback) {
    m_EventNumber = eventNumber;
    m_ContainerBP->Init(
        *eventProvider, [this] { return TargetPositionX(); }, std::move(dragCallback));
    m_FrameComplete->Init(*eventProvider);
    m_PurchaseButton->SafeAddCallback({this, &EndBattlePassWindow::AtPurchaseClick});
    // Cleared first so that a repeated Init leaves one subscription and not one more for each
    // event.
    m_ButtonClose->OnClick.Clear();
    m_ButtonClose->OnClick.Subscribe(this, &Window::Hide);
    if (m_TextTitle) m_TextTitle->text = Localize(BattlePassTexts::TitleKey(eventNumber));
}

void EndBattlePassWindow::AtPurchaseClick() {
    if (m_ClickCallback) m_ClickCallback(m_PurchaseButton);
}

void EndBattlePassWindow::UpdateTimer(std::shared_ptr<RefTimer> timer) {
    if (!timer) return;
    // The old countdown goes before the new one is made, or both would write to the same timer
    // text.
    if (m_Timer) m_Timer->Kill();
    m_Timer = TweenTimer::Create(std::move(timer), {this, &EndBattlePassWindow::AtTimerComplete},
                                 {Ref(m_FrameComplete), &CompleteButtlePassFrame::AtTimerTick});
}

void EndBattlePassWindow::AtTimerComplete() {
    if (m_Timer) m_Timer->Kill();
    m_Timer = nullptr;
}

void EndBattlePassWindow::SetData(std::shared_ptr<const BattlePassWindowSettings> windowSettings, int lasCompletedLevel,
                                  BuyLevelCallback clickCallback) {
    if (!windowSettings) {
        Log::Error("WindowSettings in EndBattlePassWindow is null");
        return;
    }
    m_ClickCallback = std::move(clickCallback);
    // The strip gets a bare pointer and the window keeps no share in the settings, so the pointer
    // can be relied on only during this call.
    m_ContainerBP->GeneratePass(windowSettings.get(), lasCompletedLevel);
}

void EndBattlePassWindow::SetCompletedPass(bool wasMaxLevel, bool isCompleted) {
    if (m_IsOpening) return;
    m_ProgressFrame->SetActive(!wasMaxLevel);
    m_FrameComplete->SetActive(wasMaxLevel);
    m_FrameComplete->SetWasCompletedBattlePass(isCompleted);
}

void EndBattlePassWindow::UpdateStatusesLots(int countCompletedLevels) {
    m_ContainerBP->UpdateStatuses(countCompletedLevels);
}

void EndBattlePassWindow::UpdateCurrency(int, int, int, int priceLevel) {
    m_PurchaseButton->SetText(fmt::format("{0}", priceLevel));
}

void EndBattlePassWindow::ShowWindow() {
    // Only a closed window is shown; one that is open or still opening raises the event at once,
    // so a caller that waits for it is not left waiting.
    if (!m_IsOpen && !m_IsOpening) return Show(false, false);
    OnWindowOpen();
}

Ref<IContainerBattlePass> EndBattlePassWindow::GetContainer() const {
    if (!m_ContainerBP) Log::Error("ContainerBattlePass is not set in EndBattlePassWindow");
    return m_ContainerBP;
}

void EndBattlePassWindow::AtBecomeShow() { m_IsOpening = true; }

void EndBattlePassWindow::AtEndShow() {
    m_IsOpening = false;
    Window::AtEndShow();
}

void EndBattlePassWindow::AtBecomeHide() {
    m_IsOpen = m_IsOpening = false;
    Window::AtBecomeHide();
}

void EndBattlePassWindow::AtBecomeTempHide() { m_IsOpen = false; }

// As the pass's window: covered before it has appeared, it opens when it is uncovered.
Tween EndBattlePassWindow::CreateShowTween() {
    return Window::CreateShowTween().OnComplete({this, [this] {
                                                     // Opening ends even when the node is inactive, but
                                                     // then m_IsOpen stays false and no event is raised,
                                                     // since the window can't be seen.
                                                     m_IsOpening = false;
                                                     if (!GetNode().IsActive()) return;
                                                     m_IsOpen = true;
                                                     OnWindowOpen();
                                                 }});
}

float EndBattlePassWindow::TargetPositionX() const {
    const float separatorX = m_ContainerBP->GetSeparatorRectTransform()->LocalPosition().x;
    const Ref<LevelLotBattlePass> next = m_ContainerBP->GetNextLot();
    // With no next lot the separator itself is centred.
    if (!next) return m_ContainerBP->CentringFor(separatorX);
    const float spacing = m_ContainerBP->GetRootHorizontalLayoutGroup()->spacing;
    // Half the next lot's width plus half the gap leads from the separator to the lot's middle:
    // with the separator at 500, a width of 200 and a spacing of 20, the target is 500 + 100 + 10
    // = 610.
    return m_ContainerBP->CentringFor(separatorX + next->GetNode().Size().x / 2 + spacing / 2);
}

} // namespace qb

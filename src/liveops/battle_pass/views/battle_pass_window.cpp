/*
 * Fills the event window with art, texts and prices, and routes its buttons. `Init` must run
 * before `SetData`, because the strip sets up its pool of lots there and `SetData` has the strip
 * build them. A tap on the buy button goes through `AtPurchaseClick` to the callback that
 * `SetData` stored. Later changes come through `UpdateCurrency`, `UpdateStatusesLots` and
 * `UpdateTimer`.
 */
#include "liveops/battle_pass/views/battle_pass_window.hpp"

#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "liveops/battle_pass/views/battle_pass_info_window.hpp"
#include "liveops/events/event_resource_provider.hpp"

namespace qb {

REGISTER(PurchaseTextButton);
REGISTER(WindowBattlePass, SceneBeanController{});

std::string BattlePassTexts::TitleKey(EventNumber number) {
    return fmt::format("{0}{1}", EnumName(number), "/start/title");
}

// Adds to the listeners already there. The subscription has no owner, so it stays until
// `RemoveAllCallbacks` clears it.
void PurchaseTextButton::AddCallback(Callback<> callback) {
    m_Button->OnClick.Subscribe({kNoOwner, [callback = std::move(callback)] {
                                     if (callback) callback();
                                 }});
}

void PurchaseTextButton::SafeAddCallback(Callback<> callback) {
    RemoveAllCallbacks();
    AddCallback(std::move(callback));
}

void WindowBattlePass::Init(EventNumber eventNumber, std::shared_ptr<const EventResourceProvider> eventProvider,
                            Callback<> dragCallback) {
    // Set before `UpdateLocalize`, which builds the title's key from it.
    m_EventNumber = eventNumber;
    UpdateLocalize();
    // Cleared before subscribing, so that a repeated `Init` leaves one listener and a tap acts
    // once.
    m_ButtonInfo->OnClick.Clear();
    m_ButtonInfo->OnClick.Subscribe({this, [this] {
                                         if (m_InfoWindow) m_InfoWindow->ShowPages(false);
                                     }});
    m_ButtonClose->OnClick.Clear();
    m_ButtonClose->OnClick.Subscribe(this, &Window::Hide);
    // The target is passed as a function, not a number, since the separator moves and each
    // centring must read its present place.
    m_ContainerBP->Init(
        *eventProvider, [this] { return TargetPositionX(); }, std::move(dragCallback));
    m_ImageBack->sprite = eventProvider->GetData<Sprite>("BackBP");
    m_ImageDecor->sprite = eventProvider->GetData<Sprite>("Decor");
    m_PurchaseButton->SafeAddCallback({this, &WindowBattlePass::AtPurchaseClick});
}

void WindowBattlePass::AtPurchaseClick() {
    // Empty until `SetData` has run; a tap before that does nothing.
    if (m_ClickCallback) m_ClickCallback(m_PurchaseButton);
}

void WindowBattlePass::UpdateTimer(std::shared_ptr<RefTimer> timer) {
    // A null timer leaves the running one in place.
    if (!timer) return;
    // The old timer would otherwise go on writing its own time into the same text.
    if (m_Timer) m_Timer->Kill();
    m_Timer = TweenTimer::Create(std::move(timer), {}, {this, &WindowBattlePass::AtTimerTick});
}

void WindowBattlePass::AtTimerTick(TimerStatus status) {
    m_TextTimer->text = SecondsText::ToLabeledString(status.TimeLeft(), true, true);
}

void WindowBattlePass::SetData(std::shared_ptr<const BattlePassWindowSettings> windowSettings, int lasCompletedLevel,
                               BuyLevelCallback clickCallback) {
    if (!windowSettings) {
        Log::Error("WindowSettings in WindowBattlePass is null");
        return;
    }
    m_ClickCallback = std::move(clickCallback);
    m_ContainerBP->GeneratePass(windowSettings.get(), lasCompletedLevel);
}

void WindowBattlePass::UpdateStatusesLots(int countCompletedLevels) {
    m_ContainerBP->UpdateStatuses(countCompletedLevels);
}

// `levelData` goes to both the level number and the offer. With (30, 100, 5, 20) the bar stands at
// 30 of 100, the level reads "5" and the button "20".
void WindowBattlePass::UpdateCurrency(int currency, int needCurrency, int levelData, int priceLevel) {
    m_FillBar->UpdateIndicator(static_cast<float>(currency), static_cast<float>(needCurrency));
    m_TextLevel->text = fmt::format("{0}", levelData);
    m_TextSkip->text = LocalizeFormat("event/lvlupbuttom", levelData);
    m_PurchaseButton->SetText(fmt::format("{0}", priceLevel));
}

void WindowBattlePass::ShowWindow() {
    // From hidden, `OnWindowOpen` waits for the show tween to complete; an active window has no
    // entrance to wait for and calls it at once.
    if (!GetNode().IsActive()) return Show(false, false);
    OnWindowOpen();
}

void WindowBattlePass::ShowAdditionalLevelAnimaton() { m_ContainerBP->CollectAdditionalReward(); }

Ref<IContainerBattlePass> WindowBattlePass::GetContainer() const {
    // An unset container is logged and still returned as null, so callers must check.
    if (!m_ContainerBP) Log::Error("ContainerBattlePass is not set in WindowBattlePass");
    return m_ContainerBP;
}

void WindowBattlePass::UpdateLocalize() { m_TextTitle->text = Localize(BattlePassTexts::TitleKey(m_EventNumber)); }

// A window that another covers before it has appeared has its entrance completed out of sight: it opens for the player
// only when it is uncovered, and only then plays what it was opened for.
Tween WindowBattlePass::CreateShowTween() {
    return Window::CreateShowTween().OnComplete({this, [this] {
                                                     if (GetNode().IsActive()) OnWindowOpen();
                                                 }});
}

float WindowBattlePass::TargetPositionX() const {
    // Reads the separator where it stands now, so the separator must be placed before this is
    // asked; `ToCenter` keeps that order.
    return m_ContainerBP->CentringFor(m_ContainerBP->GetSeparatorRectTransform()->LocalPosition().x);
}

} // namespace qb

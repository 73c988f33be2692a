/*
 * Draws the week of daily rewards: one lot for each ordinary day, a separate last lot, currency
 * counters and countdown texts. Init fills in icons, amounts and labels and has to run before
 * UpdateStatus, since it also hands each day lot the config its taken colour comes from.
 * UpdateStatus then turns the last paid day into one state per lot; the lots decide nothing
 * themselves. A lot that waits follows a shared TweenTimer through its TimerHolder and detaches
 * when it is closed, collected or ready to collect. Showing and hiding the window both pass
 * through SetOpened, which hides the rest of the interface while the week is open.
 */
#include "liveops/dailybonus/daily_bonus_window.hpp"

#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "economy/indicators/currency_icon_animator.hpp"
#include "framework/time/tween_timer.hpp"
#include "ui/windows/interface_hider.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb::DailyBonus {
namespace {

std::string DayLabel(int day) { return fmt::format("{0} {1}", Localize(DailyLot::kDayKey), day); }

} // namespace

REGISTER(TimerHolder);
REGISTER(AnimatedStiker);
REGISTER(DailyLot);
REGISTER(LastDayLot);
REGISTER(DailyBonusCurrencyIndicator);
REGISTER(DailyBonusCurrencyLine);
REGISTER(DailyBonusWindow, SceneBeanController{});

// The old countdown is left before the new one is checked, so a null timer ends with none
// followed, not with the old one still ticking.
void TimerHolder::SetTimer(const std::shared_ptr<TweenTimer>& timer) {
    Detach();
    if (!timer) return Log::Error("TweenTimer is null at TimerHolder.SetTimer");
    m_Timer = timer;
    timer->TickCallback.Subscribe(this, [this](TimerStatus) { AtTick(); });
    // Writes the text at once; otherwise the label would keep its old text until the first tick.
    AtTick();
}

void TimerHolder::Detach() {
    // The timer is shared and can live on without this holder, so the subscription has to go
    // before the pointer does.
    if (m_Timer) m_Timer->TickCallback.UnsubscribeAll(this);
    m_Timer.reset();
}

// Rewritten only when the shown second changes.
void TimerHolder::AtTick() {
    if (!m_Timer || !m_TextTimer) return;
    // A countdown that has overrun, say to -0.3 seconds, is shown as zero.
    std::string shown = SecondsText::ToLabeledString(std::max(0.0f, m_Timer->Timer()->TimeLeft()));
    if (shown != m_Shown) m_TextTimer->text = m_Shown = std::move(shown);
}

// The node is switched on before the trigger is set, because the sealed and collected states leave
// the sticker inactive.
void AnimatedStiker::Play(std::string_view trigger, bool stars) {
    GetNode().SetActive(true);
    if (m_Stars) m_Stars->SetActive(stars);
    m_Animator->SetTrigger(trigger);
}

void AnimatedStiker::Stop() {
    if (m_Animator && GetNode().IsActive()) m_Animator->SetTrigger(kStop);
}

void AnimatedStiker::OnAnimationEvent(std::string_view name) {
    // Names other than these two are ignored, so a clip may raise further events.
    if (name == "StickerAnimationStart") OnAnimationStart();
    if (name == "StickerAnimationEnd") OnAnimationEnd();
}

// `day` counts from 1 and is only used for the label. Without a config nothing is written, and the
// lot keeps what it showed before.
void DailyLot::Init(const RewardView& view, int day, std::shared_ptr<const DailyLotConfig> config) {
    if (!config) return Log::Error("DailyLotConfig is null at DailyLot.Init");
    m_LotConfig = std::move(config);
    m_CurrentDay = day;
    m_TextDay->outlineColor = m_TextDay->underlayColor = m_LotColor;
    m_TimerHolder->SetColor(m_LotColor);
    m_ImageIcon->sprite = view.m_Icon;
    m_TextAmount->text = fmt::format("{0}", view.m_Amount);
    m_TextDay->text = DayLabel(day);
}

// Before a successful Init there is no config; the struct's own default, white at half opacity,
// then stands in and the error is logged.
Color DailyLot::TakenColor() const {
    if (!m_LotConfig) {
        Log::Error("DailyLotConfig is null in DailyLot");
        return DailyLotConfig{}.m_TakedIconColor;
    }
    return m_LotConfig->m_TakedIconColor;
}

// A null timer is logged and hides the countdown, but the lot is still laid out as sealed.
void DailyLot::SetWaitTimer(const std::shared_ptr<TweenTimer>& timer) {
    m_TimerHolder->Detach();
    m_TimerHolder->SetActive(timer != nullptr);
    if (timer) {
        m_TimerHolder->SetTimer(timer);
    } else {
        Log::Error("TweenTimer is null at DailyLot.SetWaitTimer");
    }
    ShowSealed();
}

void DailyLot::SetClose() {
    m_TimerHolder->Detach();
    m_TimerHolder->SetActive(false);
    ShowSealed();
    m_Lock->SetActive(true);
}

// The seal is small and leaves the reward in view, so a lot that waits for its day also drops the tick of a week
// that has ended.
void DailyLot::ShowSealed() {
    m_ImageSticker->SetActive(true);
    m_AnimatedStiker->SetActive(false);
    m_CheckMark->SetActive(false);
    m_ImageMask->SetActive(false);
    m_ImageShine->SetActive(true);
}

void DailyLot::SetCollected() {
    m_TimerHolder->Detach();
    m_ImageSticker->SetActive(false);
    m_AnimatedStiker->SetActive(false);
    m_ImageMask->SetActive(true);
    m_ImageMask->color = TakenColor();
    m_CheckMark->SetActive(true);
    m_ImageShine->SetActive(false);
    m_Lock->SetActive(false);
}

void DailyLot::SetToCollect() {
    m_TimerHolder->Detach();
    m_TimerHolder->SetActive(false);
    m_ImageSticker->SetActive(false);
    m_AnimatedStiker->SetActive(true);
    m_Lock->SetActive(false);
    m_ImageMask->SetActive(false);
    // The mask is hidden here, yet it gets its colour now, so that it is right as soon as it is
    // switched on.
    m_ImageMask->color = TakenColor();
}

// Undoes scaling and mask colour only. Which parts are visible is left to the state setters.
void DailyLot::ResetAnimatedParts() {
    m_CheckMark->SetLocalScale(1);
    m_Lock->SetLocalScale(1);
    m_TextDay->GetNode().SetLocalScale(1);
    m_TimerHolder->GetNode().SetLocalScale(1);
    m_ImageMask->color = TakenColor();
}

void LastDayLot::Init(Callback<> infoAction, int day) {
    m_InfoAction = std::move(infoAction);
    m_CurrentDay = day;
    // Init can run again for new content; without the clearing, one click would call the action
    // once per Init.
    m_ButtonInfo->OnClick.Clear();
    m_ButtonInfo->OnClick.Subscribe(this, [this] { m_InfoAction(); });
    m_TextDay->outlineColor = m_TextDay->underlayColor = m_TextDayColor;
    m_TextCount->outlineColor = m_TextCount->underlayColor = m_TextCountColor;
    WriteDay();
}

void LastDayLot::SetReward(const RewardView& view) {
    m_Icon->sprite = view.m_Icon;
    m_TextCount->text = fmt::format("x{0}", view.m_Amount);
}

// Also run from OnEnable, so the label is localized anew whenever the lot is enabled.
void LastDayLot::WriteDay() {
    if (m_TextDay) m_TextDay->text = DayLabel(m_CurrentDay);
}

void LastDayLot::SetClose() {
    m_TimerHolder->Detach();
    m_TimerHolder->SetActive(false);
    m_Tint->SetActive(true);
    m_Tint->color = m_LastDailyLotConfig->m_LockedTintColor;
    m_Lock->SetActive(true);
}

void LastDayLot::SetWaitTimer(const std::shared_ptr<TweenTimer>& timer) {
    m_TimerHolder->SetActive(timer != nullptr);
    if (timer) m_TimerHolder->SetTimer(timer);
    m_Tint->SetActive(true);
    // The tint stays active and is told apart from the locked look by colour alone; the default
    // unlocked colour has alpha 0 and so is invisible.
    m_Tint->color = m_LastDailyLotConfig->m_UnlockedTintColor;
    m_Lock->SetActive(false);
}

void LastDayLot::SetToCollect() {
    m_TimerHolder->Detach();
    m_TimerHolder->SetActive(false);
    m_Tint->SetActive(false);
    m_Lock->SetActive(false);
}

void DailyBonusCurrencyIndicator::SetValue(int value) {
    std::string shown = fmt::format("{}", value);
    if (m_TextValue->text != shown) m_TextValue->text = std::move(shown);
}

void DailyBonusCurrencyLine::Init() {
    m_Map.clear();
    m_CurrentTypes.clear();
    for (const Ref<DailyBonusCurrencyIndicator>& indicator : m_CurrencyIndicators) {
        // If two indicators share a currency, the first one wins and the type is listed once.
        if (m_Map.emplace(indicator->GetCurrencyType(), indicator).second) {
            m_CurrentTypes.push_back(indicator->GetCurrencyType());
        }
    }
}

Ref<DailyBonusCurrencyIndicator> DailyBonusCurrencyLine::Get(CurrencyType type) const {
    if (const auto found = m_Map.find(type); found != m_Map.end()) return found->second;
    Log::Error("Dictionary of {0} doesn't contain indicator with type [{1}] in {2}", "CurrencyIndicator",
               EnumName(type), "DailyBonusCurrencyLine");
    return {};
}

void DailyBonusWindow::Init(const std::vector<RewardView>& rewardViews, const RewardView& lastDay,
                            Callback<> infoAction) {
    m_Close->OnClick.Clear();
    m_Close->OnClick.Subscribe(this, &DailyBonusWindow::Hide);
    // Stops at the shorter of the two lists. Index 0 becomes day 1, and with six lots the last lot
    // below becomes day 7.
    for (std::size_t lot = 0; lot < m_Lots.size() && lot < rewardViews.size(); ++lot) {
        m_Lots[lot]->Init(rewardViews[lot], static_cast<int>(lot) + 1, m_LotConfig);
    }
    m_LastLot->Init(std::move(infoAction), static_cast<int>(m_Lots.size()) + 1);
    m_LastLot->SetReward(lastDay);
    if (m_CurrencyLine) m_CurrencyLine->Init();
}

// `currentDay` counts from 0, and a value equal to the number of lots means the last lot. With six
// lots, day 2 and not taken: lots 0 and 1 are collected, 2 can be collected, 3 waits, 4, 5 and the
// last are closed.
void DailyBonusWindow::UpdateStatus(int currentDay, bool taken, const std::shared_ptr<TweenTimer>& timer) {
    UpdateCurrencyStatus();
    const int lots = static_cast<int>(m_Lots.size());
    if (currentDay < 0 || currentDay > lots) {
        return Log::Error("Current day [{0}] out of range lots at {1}.{2}", currentDay, "DailyBonusWindow",
                          "UpdateStatus");
    }
    if (!timer) Log::Error("TweenTimer is null at DailyBonusWindow.UpdateStatus");
    // The last reward has been taken, so the week starts over: the first lot waits for the timer
    // and everything after it is closed.
    if (taken && currentDay == lots) {
        m_Lots[0]->SetWaitTimer(timer);
        for (int lot = 1; lot < lots; ++lot) m_Lots[lot]->SetClose();
        return m_LastLot->SetClose();
    }
    for (int lot = 0; lot < currentDay; ++lot) m_Lots[lot]->SetCollected();
    if (currentDay < lots) taken ? m_Lots[currentDay]->SetCollected() : m_Lots[currentDay]->SetToCollect();
    if (currentDay + 1 < lots) {
        m_Lots[currentDay + 1]->SetWaitTimer(timer);
        for (int lot = currentDay + 2; lot < lots; ++lot) m_Lots[lot]->SetClose();
        m_LastLot->SetClose();
    } else if (currentDay + 1 == lots) {
        m_LastLot->SetWaitTimer(timer);
    } else {
        m_LastLot->SetToCollect();
    }
}

void DailyBonusWindow::UpdateCurrencyStatus() {
    if (!m_CurrencyLine || m_CurrencyLine->CurrentTypes().empty()) {
        return Log::Error("Currency line in DailyBonusWindow is null or empty");
    }
    for (const CurrencyType type : m_CurrencyLine->CurrentTypes()) {
        const auto holder = m_CurrencyResolver->Resolve(type);
        // A currency without a resolved holder keeps the number it showed.
        if (const auto indicator = m_CurrencyLine->Get(type); indicator && holder) indicator->SetValue(holder->Value());
    }
}

Ref<Node> DailyBonusWindow::GetCurrencyTransform(CurrencyType type) const {
    if (!m_CurrencyLine) return {};
    const auto indicator = m_CurrencyLine->Get(type);
    if (!indicator || !indicator->GetIconAnimator()) return {};
    return indicator->GetIconAnimator()->Anchor();
}

// Counts from 0 like `currentDay`: with six lots, 0 gives the lot labelled day 1, and 6 gives an
// empty reference.
Ref<DailyLot> DailyBonusWindow::GetDailyLot(int day) const {
    if (day < 0 || day >= static_cast<int>(m_Lots.size())) {
        Log::Error("wrong currentDay");
        return {};
    }
    return m_Lots[day];
}

void DailyBonusWindow::AtBecomeShow() { SetOpened(true); }

void DailyBonusWindow::AtEndShow() {
    Window::AtEndShow();
    SetOpened(true);
}

void DailyBonusWindow::AtBecomeHide() {
    Window::AtBecomeHide();
    SetOpened(false);
}

void DailyBonusWindow::AtBecomeTempHide() { SetOpened(false); }
void DailyBonusWindow::AtBecomeTempUnhide() { SetOpened(true); }

void DailyBonusWindow::SetOpened(bool opened) {
    m_IsOpened = opened;
    UIMaster::InterfaceHider()->SetInterfacesVisible(!opened);
    // A dialog that has just ended shows the display again at the end of this frame. A window that the stack holds
    // back unseen is not opened yet: it comes here again as it is shown.
    if (opened && GetNode().IsActive()) StartRoutine(CRT_HideInterface());
}

Routine DailyBonusWindow::CRT_HideInterface() {
    co_await EndOfFrame{};
    // Checked again after the wait, because the window may have closed within the same frame and
    // the interface must then stay visible.
    if (m_IsOpened) UIMaster::InterfaceHider()->SetInterfacesVisible(false);
}

} // namespace qb::DailyBonus

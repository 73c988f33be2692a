/*
 * Connects the login bonus's window, its button and its animations, and prepares the pictures and
 * texts that they show. Init() hooks the window's events, Set() supplies the week's content, and
 * UpdateView() gives the current day and whether its arrival is still to be shown. The animation
 * waits in flags until the window reports that it is visible, so all three calls belong before the
 * window is shown. The last day runs in two parts, with the purchase-result window between them.
 */
#include "liveops/dailybonus/daily_bonus_view.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/localization.hpp"
#include "economy/currency/currency_icons_provider.hpp"
#include "liveops/dailybonus/daily_bonus_button.hpp"
#include "liveops/dailybonus/daily_bonus_config.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb::DailyBonus {

REGISTER(DailyBonusView, SceneBeanController{});

namespace {

std::shared_ptr<Sprite> IconOf(const DailyRewardConfig& row) {
    if (row.IsCurrency()) return CurrencyIconsProvider().GetIcon(row.GetCurrencyType());
    return row.GetGIData() ? IconProvider::GetGISprite(row.GetGIData()->key) : nullptr;
}

} // namespace

std::vector<RewardView> DailyBonusRewardViewConfigurator::GetRewardViews(const std::vector<DailyRewardConfig>& rows) {
    std::vector<RewardView> views;
    // The last row is left out because it has a view of its own: seven rows give six views.
    // Writing row + 1 < size rather than row < size - 1 keeps an empty list from wrapping round to
    // a huge unsigned bound.
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) views.push_back(GetRewardView(rows[row]));
    return views;
}

RewardView DailyBonusRewardViewConfigurator::GetRewardView(const DailyRewardConfig& row) {
    return {IconOf(row), row.GetAmount()};
}

// A last row that pays currency has no item, so callers must be ready for an empty key.
GIKey DailyBonusRewardViewConfigurator::GetLastDayRewardKey(const DailyRewardConfig& lastRow) {
    if (!lastRow.GetGIData()) {
        Log::Error("DailyBonusRewardViewConfigurator: gIData is null");
        return {};
    }
    return lastRow.GetGIData()->key;
}

std::shared_ptr<Sprite> DailyBonusIconsProvider::GetInventoryIcon() {
    return Resources().Load<Sprite>("DailyBonus/InventoryIcon");
}

std::shared_ptr<Sprite> DailyBonusIconsProvider::GetShineSprite() {
    return Resources().Load<Sprite>("DailyBonus/Shine");
}

SettingsInappPurchaseWindow LastDayWindowSettingsConfigurator::Configurate() {
    return {Localize(kTitleKey), Localize(kDescriptionKey)};
}

PurchaseLotViewSettingsList DailyBonusPurchaseLotViewSettingsConfigurator::Configurate(const DailyRewardConfig& lastRow,
                                                                                       int inventorySlots) {
    const auto shine = DailyBonusIconsProvider::GetShineSprite();
    PurchaseLotViewSettingsList lots;
    // The storage slot comes first and the row's own reward second; both lots share one shine
    // sprite.
    lots.push_back(std::make_shared<PurchaseLotViewSettings>(DailyBonusIconsProvider::GetInventoryIcon(),
                                                             Localize(kInventoryLotKey), inventorySlots, shine,
                                                             std::string(kInventoryAmountSymbol)));
    std::string name;
    // A currency lot keeps an empty name. An item's name is looked up under the prefix joined
    // directly to the item's key, so each item that can close a week needs its own text.
    if (!lastRow.IsCurrency() && lastRow.GetGIData()) {
        name = Localize(fmt::format("{}{}", kItemPredicateKey, lastRow.GetGIData()->key));
    }
    lots.push_back(std::make_shared<PurchaseLotViewSettings>(IconOf(lastRow), std::move(name), lastRow.GetAmount(),
                                                             shine, std::string(kRewardAmountSymbol)));
    return lots;
}

void DailyBonusView::Init(Ref<InappPurchaseAnimator> lastDayAnimator) {
    m_LastDayAnimator = std::move(lastDayAnimator);
    m_DailyBonusWindowAnimation = std::make_shared<DailyBonusWindowAnimation>(m_DailyBonusWindow);
    for (auto* event : {&m_DailyBonusWindow->OnEndShow, &m_DailyBonusWindow->OnEndTempUnhide}) {
        // Dropping this view's earlier handlers first lets Init() run again without the same event
        // starting an animation twice.
        event->UnsubscribeAll(this);
        event->Subscribe(this, [this](Ref<qb::Window>) { AtWindowShown(); });
    }
    for (auto* event : {&m_DailyBonusWindow->OnBeckomeHide, &m_DailyBonusWindow->OnEndTempHide}) {
        event->UnsubscribeAll(this);
        event->Subscribe(this, [this](Ref<qb::Window>) { AtWindowGone(); });
    }
}

void DailyBonusView::Set(const std::vector<RewardView>& rewardViews, const RewardView& lastDayView,
                         SettingsInappPurchaseWindow windowSettings, PurchaseLotViewSettingsList lotViewSettings,
                         Callback<> infoAction, Callback<> openAction) {
    m_DailyBonusWindow->Init(rewardViews, lastDayView, std::move(infoAction));
    m_SettingsAnimationWindow = std::move(windowSettings);
    m_LotViewSettings = std::move(lotViewSettings);
    // ShowAnimation() tells the last day from the others by this count: with six stickers, days 0
    // to 5 have a sticker and day 6 does not.
    m_StickersCount = static_cast<int>(rewardViews.size());
    m_DailyBonusButton->Init(std::move(openAction));
}

void DailyBonusView::UpdateView(int currentDay, bool needCollectAnimation, const std::shared_ptr<TweenTimer>& timer,
                                std::shared_ptr<const DailyBonusAnimationSettings> animationSettings) {
    m_CurrentDay = currentDay;
    // Both flags are raised together but spent separately: the first says that an animation is
    // owed, the second that the last day's purchase-result window has yet to appear.
    m_NeedCollectAnimation = m_NeedShowAnimation = needCollectAnimation;
    m_Timer = timer;
    m_AnimationSettings = std::move(animationSettings);
    m_DailyBonusWindow->UpdateStatus(currentDay, !needCollectAnimation, timer);
    // Without a timer the button keeps the one it was given before.
    if (timer) m_DailyBonusButton->SetTimer(timer);
    // The day's currency is in the wallet already; its counter holds the balance from before it until it lands.
    const auto line = m_DailyBonusWindow->GetCurrencyLine();
    if (needCollectAnimation && m_AnimationSettings && m_AnimationSettings->m_IsCurrency && line) {
        const CurrencyPreset& preset = m_AnimationSettings->m_CurrencyPreset;
        if (const auto counter = line->Get(preset.GetCurrencyType())) counter->SetValue(preset.GetStartCurrencyValue());
    }
}

void DailyBonusView::ShowWindow() { m_DailyBonusWindow->Show(); }

void DailyBonusView::OpenByItself() {
    WindowsController::OpenByItself(m_DailyBonusWindow, {this, [this] {
                                                             // The conditions are tested when the callback runs,
                                                             // not when it is queued, since the player may have
                                                             // opened the window or seen the animation in the
                                                             // meantime.
                                                             if (m_NeedCollectAnimation && !IsWindowOpened())
                                                                 ShowWindow();
                                                         }});
}

void DailyBonusView::CloseWindow() { m_DailyBonusWindow->Hide(); }

bool DailyBonusView::IsWindowOpened() const { return m_DailyBonusWindow->IsOpened(); }

void DailyBonusView::AtWindowShown() {
    if (m_NeedCollectAnimation) ShowAnimation(m_CurrentDay);
}

void DailyBonusView::AtWindowGone() {
    // This also runs when the window is hidden temporarily, so no animation of it plays on under
    // the window that covers it.
    if (m_DailyBonusWindowAnimation) m_DailyBonusWindowAnimation->Kill();
}

// Its debt clears as it starts: a day is shown arriving once.
void DailyBonusView::ShowAnimation(int day) {
    if (day < m_StickersCount) {
        m_NeedCollectAnimation = false;
        return m_DailyBonusWindowAnimation->PlayGetRewardAnimation(day, m_AnimationSettings);
    }
    if (m_NeedShowAnimation) {
        // Cleared before anything is opened, because AtLastDayClosed() can call straight back into
        // this method. On that second pass the flag is down, so the call falls through to the
        // hiding animation instead of looping.
        m_NeedShowAnimation = false;
        m_NeedCollectAnimation = false;
        if (!m_LastDayAnimator) return AtLastDayClosed();
        if (m_SettingsAnimationWindow) m_LastDayAnimator->SetWindowSettings(*m_SettingsAnimationWindow);
        return m_LastDayAnimator->AnimatePurchase(m_LotViewSettings, {this, &DailyBonusView::AtLastDayClosed});
    }
    // Reached on the last day's second pass, or when the window is shown again after the
    // purchase-result window has closed.
    m_NeedCollectAnimation = false;
    m_DailyBonusWindowAnimation->PlayHideRewardsAnimation(m_Timer);
}

// The purchase-result window covers this one, which plays the end of the week as it comes back; without it, at once.
void DailyBonusView::AtLastDayClosed() {
    // The debt is raised again for the second part. With an animator it waits for the next
    // AtWindowShown(); without one no covering window will go away, so the animation is started
    // here if the window is open.
    m_NeedCollectAnimation = true;
    if (!m_LastDayAnimator && IsWindowOpened()) ShowAnimation(m_CurrentDay);
}

Ref<Node> DailyBonusView::GetCurrencyPosition(CurrencyType type) const {
    const Ref<Node> position = m_DailyBonusWindow->GetCurrencyTransform(type);
    // The failure is logged but the null is still returned, so the caller has to check it.
    if (!position) Log::Error("Не смог найти позицию валюты в окне DailyBonusWindow");
    return position;
}

} // namespace qb::DailyBonus

/*
 * Shows the cards of a purchase and reports once when the player closes them. The animator fills
 * the window, shows it and keeps the close callback; a tap goes from the close button through the
 * window's click callback back to the animator, which runs that callback and hides the window.
 * Custom texts must be set before AnimatePurchase, because Show is where the labels are written.
 */
#include "shop/purchase_result/inapp_purchase_window.hpp"

#include "content/localization/localization.hpp"
#include "framework/injection/markers.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/widgets/text_on_circle.hpp"

namespace qb {

REGISTER(InappPurchaseWindow);
REGISTER(InappPurchaseAnimator, SceneBeanController{});

using namespace TweenHelper;

void InappPurchaseWindow::Init(Callback<> clickCallback) {
    m_Pool = SmartPool<PurchaseLotView>(m_Prefab, m_Root).ActivateDefaultTransformValidation();
    m_ClickCallback = std::move(clickCallback);
    // Removes this window's earlier subscription, so that a repeated Init does not make one tap
    // count twice.
    m_CloseButton->OnClick.UnsubscribeAll(this);
    m_CloseButton->OnClick.Subscribe(this, &InappPurchaseWindow::OnClick);
    m_Config = {};
    m_TextDescription->underlayColor = m_DescriptionColor;
}

void InappPurchaseWindow::SetView(const PurchaseLotViewSettingsList* cards) {
    m_Pool.ReturnAllItems();
    if (!cards) return;
    for (const auto& card : *cards) m_Pool.Pop()->Init(card);
}

void InappPurchaseWindow::UpdateWindowBySettings() {
    // Localized once and then reused, with an empty description; custom settings take precedence
    // without replacing it.
    if (!m_DefaultWindowSettings) m_DefaultWindowSettings.emplace(Localize(m_DefaultTitleKey), "");
    const auto& settings = m_CustomWindowSettings ? *m_CustomWindowSettings : *m_DefaultWindowSettings;
    m_TextTitle->text = settings.GetTitleText();
    m_TextDescription->text = settings.GetDescriptionText();
}

void InappPurchaseWindow::Show(bool needEnableWindowInStack) {
    UpdateWindowBySettings();
    Window::Show(needEnableWindowInStack);
}

void InappPurchaseWindow::OnClick() {
    if (m_ClickCallback) m_ClickCallback();
}

void InappPurchaseWindow::AtBecomeHide() {
    Window::AtBecomeHide();
    // Custom texts end with this showing. The labels keep what they say, as only Show rewrites
    // them.
    SetDefault();
}

void InappPurchaseWindow::AtBecomeTempHide() {
    Window::AtBecomeTempHide();
    SetDefault();
}

void InappPurchaseWindow::AtEndHide() {
    Window::AtEndHide();
    // The cards go back only once the hiding has ended, so they stay in view during the fade.
    m_Pool.ReturnAllItems();
}

Tween InappPurchaseWindow::CreateShowTween() {
    // Transparent at once, so nothing flashes up during the delay. With the default pace the title
    // is set up at 0.3, still unseen, and the fade ends at 0.3 + 0.6 = 0.9.
    m_CanvasGroup->alpha = 0;
    return Tweens::NewSequence()
        .AppendInterval(m_Config.TimeDelayBecomeShow())
        .AppendCallback({this, [this] { m_Title->Init(); }})
        .Append(TweenDOFade(m_CanvasGroup, 1, m_Config.TimeShow()));
}

Tween InappPurchaseWindow::CreateHideTween() { return TweenDOFade(m_CanvasGroup, 0, m_Config.TimeHide()); }

void InappPurchaseAnimator::Init() {
    if (!m_Window) return Log::Error("InappPurchaseWindow is null in InappPurchaseAnimator at Init");
    m_Window->Init({this, &InappPurchaseAnimator::OnClick});
}

void InappPurchaseAnimator::AnimatePurchase(const PurchaseLotViewSettingsList& cards, Callback<> closeCallback) {
    if (!m_Window) return Log::Error("InappPurchaseWindow is null in InappPurchaseAnimator at AnimatePurchase");
    // Stored before the window shows, so that even the first tap finds it. It replaces a callback
    // still waiting from an earlier showing.
    m_CloseWindowCallback = std::move(closeCallback);
    m_Window->SetView(&cards);
    m_Window->Show();
    // What a purchase for money brought sounds like one for coins.
    SoundController::Play("purchase");
}

void InappPurchaseAnimator::SetWindowSettings(SettingsInappPurchaseWindow settings) {
    if (m_Window) m_Window->SetWindowSettings(std::move(settings));
}

void InappPurchaseAnimator::OnClick() {
    // The exchange empties the member before the call, so a second tap during the fade finds no
    // callback and only asks the window to hide again.
    if (const auto callback = std::exchange(m_CloseWindowCallback, {})) callback();
    m_Window->Hide();
}

} // namespace qb

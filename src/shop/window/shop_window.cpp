/*
 * Opens the shop at a page and ties its sections, counters and pager together. Init hands the
 * festival to the pager and listens to each section for purchases that can't be paid; ShowAt then
 * shows the window, places the strip and refreshes the sections. The counters are refreshed
 * whenever the window appears or comes back, and a shortage goes from the section through the
 * matching counter to the wallet's handler.
 */
#include "shop/window/shop_window.hpp"

#include "economy/indicators/currency_indicators.hpp"
#include "engine/ui/layout.hpp"
#include "shop/hub/shop_festival.hpp"
#include "shop/lots/shop_lot_operator.hpp"
#include "ui/windows/interface_hider.hpp"

namespace qb {

REGISTER(ShopWindow, SceneBeanController{});

void ShopWindow::Awake() {
    Window::Awake();
    if (closeButton) closeButton->OnClick.Subscribe(this, &Window::Hide);
}

void ShopWindow::Init(Ref<IShopFestival> festival) {
    m_Festival = festival;
    for (const Ref<ShopWindowUnit>& unit : units) {
        if (!unit) continue;
        // Keeps a single subscription if Init runs again; a second would report each shortage
        // twice.
        unit->OnNotEnoughToBuy.Unsubscribe(this, &ShopWindow::AtNotEnoughToBuy);
        unit->OnNotEnoughToBuy.Subscribe(this, &ShopWindow::AtNotEnoughToBuy);
    }
    containerShopBlocks->Init(std::move(festival));
    if (m_ResolutionAdapter) m_ResolutionAdapter->Adaptate(ResolutionAdapterMaster::Resolution());
    if (m_TitleTweener) m_TitleTweener->Init(this, containerShopBlocks);
}

void ShopWindow::ShowAt(ShopBlockType blockType) {
    type = blockType;
    Show();
    // The pages' places come from the layout, which would otherwise be rebuilt only at the end of the frame.
    RebuildLayoutNow(GetNode());
    // Reads the pages' positions, so it has to follow the layout rebuild.
    containerShopBlocks->OnOpenWindow(type);
    for (const Ref<ShopWindowUnit>& unit : units)
        if (unit) unit->UpdateWindowUnit();
}

// An inactive page falls back to the first active one here too. RequestedType keeps the page of
// the last ShowAt.
void ShopWindow::DoSwipeTo(ShopBlockType blockType) { containerShopBlocks->OnOpenWindow(blockType); }

void ShopWindow::AtBecomeShow() {
    Window::AtBecomeShow();
    RefreshIndicators();
    if (const auto hider = InterfaceHider::Instance()) hider->SetInterfacesVisible(false);
}

void ShopWindow::AtBecomeTempUnhide() {
    Window::AtBecomeTempUnhide();
    RefreshIndicators();
    if (const auto hider = InterfaceHider::Instance()) hider->SetInterfacesVisible(false);
}

void ShopWindow::AtEndShow() {
    Window::AtEndShow();
    // IsOpen turns true only at the end of the show, not at its start.
    m_IsOpen = true;
}

void ShopWindow::AtBecomeHide() {
    Window::AtBecomeHide();
    offset = 0;
    if (const auto hider = InterfaceHider::Instance()) hider->SetInterfacesVisible(true);
    m_IsOpen = false;
}

void ShopWindow::RefreshIndicators() const {
    for (const Ref<CurrencyIndicator>& indicator : indicators) {
        if (!indicator) continue;
        if (const auto tokens = indicator.As<EventCurrencyIndicator>()) {
            // Without a festival the token counter is switched off as well, and its value is left
            // alone.
            if (!m_Festival || !m_Festival->ShowsCurrency()) {
                tokens->Deactivate();
                continue;
            }
            tokens->Activate();
        }
        indicator->SetValue(indicator->GetValue());
    }
}

Tween ShopWindow::CreateShowTween() { return tweener ? tweener->DoShowTween() : Window::CreateShowTween(); }

Tween ShopWindow::CreateHideTween() { return tweener ? tweener->DoHideTween() : Window::CreateHideTween(); }

void ShopWindow::AtNotEnoughToBuy(const Ref<ShopLotOperator>& lot) {
    const Ref<ICurrencyController> wallet = m_CurrencyResolver->InGameCurrency(lot->PurchaseCurrency());
    if (!wallet) return;
    for (const Ref<CurrencyIndicator>& indicator : indicators) {
        // Only the first counter of the wallet's type is pinged. The shortage is handled even if
        // none matches.
        if (!indicator || indicator->Type() != wallet->Type()) continue;
        if (const auto animator = indicator->IconAnimator()) animator->PingAlert();
        break;
    }
    // Passes on the missing amount, not the price: at a price of 120 with 50 in the wallet, it is
    // 70.
    wallet->GetShortageHandler().NotEnough(
        {ToInt(lot->Price()) - wallet->Value(), lot->LotButtonPosition(), std::string(m_WindowKey)});
}

} // namespace qb

/*
 * Fills and runs the two shortage windows: a notice with the missing amount and a way to the shop,
 * or a row of pooled offer views. SetWindowData comes before Show; data that cannot be shown
 * raises a flag through Refuse, and the window closes itself at the end of its show. Hiding lowers
 * the flag, so the same window can serve the next request.
 */
#include "shop/shortage/not_enough_windows.hpp"

#include "content/localization/localization.hpp"
#include "economy/currency/currency_icons_provider.hpp"
#include "shop/currency_packs/node_box.hpp"
#include "shop/currency_packs/solid_currency_lot_operator.hpp"
#include "shop/hub/shop_controller.hpp"
#include "ui/widgets/text_on_circle.hpp"

namespace qb {

REGISTER(NotEnoughValue);
REGISTER(NotEnoughWindow);
REGISTER(NotEnoughOfferFrame);
REGISTER(FirstPaymentBonusWindow);

void ShortageWindow::Awake() { m_CloseButton->OnClick.Subscribe(this, &Window::Hide); }

void ShortageWindow::AtEndShow() {
    Window::AtEndShow();
    if (m_IsRefused) Hide();
}

void ShortageWindow::AtBecomeHide() {
    Window::AtBecomeHide();
    m_IsRefused = false;
}

bool ShortageWindow::SetMessage(CurrencyType currencyType) {
    if (currencyType != CurrencyType::Soft && currencyType != CurrencyType::Hard) {
        Refuse();
        return false;
    }
    m_TextMessage->text = Localize(currencyType == CurrencyType::Soft ? "no_coins/body" : "no_crystalls/body");
    return true;
}

void ShortageWindow::Refuse(std::string_view error) {
    Log::Error("{}", error);
    m_IsRefused = true;
}

void NotEnoughValue::SetValue(int value, std::shared_ptr<Sprite> currencyIcon) {
    // Without an icon both fields keep their old content, so a new amount never stands beside
    // another currency's icon.
    if (!currencyIcon) return Log::Error("CurrencyIcon == null. CurrencyIcon not found");
    m_ValueText->text = std::to_string(value);
    m_CurrencyIcon->sprite = std::move(currencyIcon);
}

void NotEnoughWindow::SetWindowData(const ShortageInfo& info, const NodeBoxes& nodes, CurrencyType currencyType) {
    // Offers belong to the other window, so a list with packs in it is refused here.
    if (!nodes.empty()) return Refuse();
    if (!SetMessage(currencyType)) return;
    m_TextValue->SetValue(info.NotEnoughValue(), CurrencyIconsProvider().GetIcon(currencyType));
    m_TextAdvice->text = Localize(currencyType == CurrencyType::Soft ? "no_coins/advice" : "no_crystalls/advice");
    m_ButtonToShop->SetCallback({this, &NotEnoughWindow::OnClickToShop});
}

void NotEnoughWindow::OnClickToShop() {
    if (const auto shop = ShopController::Instance())
        shop->ShowShopWindowAt(ShopBlockType::Purchase, "NotEnoughWindow");
}

void NotEnoughOfferFrame::SetBoxes(const NodeBoxes& nodes, const Callback<>& callback) {
    // The pool is built at the first call; later calls find its template set and reuse it.
    if (!m_SmartPool.CurrentTemplate()) {
        m_SmartPool =
            SmartPool<SolidCurrencyLotOperator>(m_LotTemplate, m_LotsRoot).ActivateDefaultTransformValidation();
    }
    // The previous request's views go back first, so the row holds this call's packs alone.
    m_SmartPool.ReturnAllItems();
    for (const auto& node : nodes) {
        const auto view = m_SmartPool.Pop();
        view->SetBox(node, callback);
        // A pack without a marker still gets its view; only the indicator is left out.
        if (const auto& marker = node->ManagerIndicator()) {
            marker->Init(view->GetIndicator(), m_IndicatorDescriptionKey);
        } else {
            Log::Error("IManagerIndicator отсутствует при инициализации в NotEnoughOfferFrame");
        }
    }
}

void FirstPaymentBonusWindow::SetWindowData(const ShortageInfo&, const NodeBoxes& nodes, CurrencyType currencyType) {
    if (nodes.empty()) return Refuse("List<NodeBox> is null");
    if (!SetMessage(currencyType)) return;
    m_NotEnoughOfferFrame->SetBoxes(nodes, {this, &FirstPaymentBonusWindow::OnClickPurchaseButton});
    m_Heading->sprite = currencyType == CurrencyType::Soft ? m_HeadingSoft : m_HeadingHard;
}

void FirstPaymentBonusWindow::AtEndShow() {
    // Comes before the base's step, which may already hide a refused window.
    m_ArcText->Init();
    ShortageWindow::AtEndShow();
}

void FirstPaymentBonusWindow::OnClickPurchaseButton() {
    Hide();
    ShopController::SetWindowSource("FirstPaymentBonusWindow");
}

} // namespace qb

/*
 * Chooses between two shortage windows by whether there are offers, fills the chosen one and shows
 * it. A flag raised here and lowered at either window's OnEndShow drops the requests in between,
 * so Init's subscriptions have to stand before the first request.
 */
#include "shop/shortage/not_enough_currency_controller.hpp"

#include "shop/hub/shop_controller.hpp"

namespace qb {

REGISTER(NotEnoughCurrencyController, Stage{PhaseM2, 505}, Stage{PhaseC2, 505});

void NotEnoughCurrencyController::NotEnoughValue(const ShortageInfo& info, const NodeBoxes& nodes,
                                                 CurrencyType currencyType) {
    if (!m_Window) return Log::Error("Forgot to throw a link to NotEnoughWindow");
    if (!m_WindowBonus) return Log::Error("Forgot to throw a link to FirstPaymentBonusWindow");
    if (m_IsOpeningWindow) return;

    ShopController::SetWindowSource("FirstInapp");
    m_IsOpeningWindow = true;
    const auto window = nodes.empty() ? Ref<ShortageWindow>(m_Window) : Ref<ShortageWindow>(m_WindowBonus);
    // Filled before Show: a window that refuses its data acts on that once it has appeared.
    window->SetWindowData(info, nodes, currencyType);
    window->Show(false);
}

void NotEnoughCurrencyController::Init() {
    if (m_Window) m_Window->OnEndShow.Subscribe(this, &NotEnoughCurrencyController::AtWindowShown);
    if (m_WindowBonus) m_WindowBonus->OnEndShow.Subscribe(this, &NotEnoughCurrencyController::AtWindowShown);
}

} // namespace qb

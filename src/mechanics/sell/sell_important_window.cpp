/*
 * Shows an item's icon and price and hands the item on when the player agrees. The sale itself is
 * left to the listeners of OnSellClick.
 */
#include "mechanics/sell/sell_important_window.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "mechanics/sell/sell_controller.hpp"

namespace qb {

REGISTER(SellImportantWindow);

void SellImportantWindow::Awake() {
    sellBtn->OnClick.Subscribe(this, &SellImportantWindow::AtSellClick);
    for (const Ref<Button>& button : closeButtons) button->OnClick.Subscribe(this, &Window::Hide);
}

SellImportantWindow& SellImportantWindow::SetValue(const Ref<GameItem>& item) {
    m_Item = item;
    iconImage->sprite = item->Icon();
    priceLabel->text = std::to_string(SellPrice(*item));
    return *this;
}

void SellImportantWindow::AtSellClick() {
    // Clicks count only while the window is fully visible.
    if (!FullVisible()) return;
    OnSellClick(m_Item);
    Hide();
}

} // namespace qb

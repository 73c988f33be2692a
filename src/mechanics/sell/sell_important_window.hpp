#pragma once

#include "engine/ui/button.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class GameItem;

/// Asks whether to sell an item that is hard to get back.
class SellImportantWindow : public PopupWindow {
public:
    SellImportantWindow& SetValue(const Ref<GameItem>& item);

    /// The item may be gone by then.
    Event<Ref<GameItem>> OnSellClick;

private:
    void Awake() override;
    void AtSellClick();

    Ref<Image> iconImage;
    Ref<Text> priceLabel;
    Ref<Button> sellBtn;
    /// They close it without a sale.
    std::vector<Ref<Button>> closeButtons;

    Ref<GameItem> m_Item;

    DESCRIBE(SellImportantWindow, (PopupWindow), iconImage, priceLabel, sellBtn, closeButtons)
};

} // namespace qb

/*
 * Fills the parts of a listing's view with values that callers hand in. Apart from SetPrice, a
 * setter does nothing when its part is missing, so the same chain of calls works for views with
 * fewer parts. A tap goes from the buy button through the subscription made in Awake to the view's
 * own OnBuyClick event. Both price overloads end in the one that takes text, which settles sign,
 * text and font size together.
 */
#include "shop/lots/shop_window_lot.hpp"

#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "engine/core/unicode.hpp"
#include "engine/ui/layout.hpp"
#include "shop/lots/shop_utils.hpp"
#include "shop/markers/indicator.hpp"

namespace qb {

REGISTER(ShopWindowLot);

void ShopWindowLot::Awake() {
    if (buyButton) buyButton->OnClick.Subscribe(this, [this] { OnBuyClick(); });
}

void ShopWindowLot::OnEnable() { MarkLayoutForRebuild(); }

ShopWindowLot& ShopWindowLot::SetIcon(std::shared_ptr<Sprite> sprite) {
    if (icon) icon->sprite = std::move(sprite);
    return *this;
}

ShopWindowLot& ShopWindowLot::SetTitle(std::string_view text) {
    if (titleText) titleText->text = text;
    return *this;
}

ShopWindowLot& ShopWindowLot::SetTitleActive(bool active) {
    if (titleText) titleText->SetActive(active);
    return *this;
}

ShopWindowLot& ShopWindowLot::SetName(std::string_view name) {
    if (nameText) nameText->text = name;
    return *this;
}

// Sprites and images pair by index: with four images and two sprites, the first two images show
// and the last two are hidden. A missing image still uses up its index, so the sprite at that
// place is not shown.
ShopWindowLot& ShopWindowLot::SetContents(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (!contents[i]) continue;
        contents[i]->SetActive(i < sprites.size());
        if (i < sprites.size()) contents[i]->sprite = sprites[i];
    }
    return *this;
}

ShopWindowLot& ShopWindowLot::SetInfoActive(bool active) {
    if (infoButton) infoButton->SetActive(active);
    return *this;
}

ShopWindowLot& ShopWindowLot::SetBuyButtonActive(bool active) {
    if (buyButton) buyButton->SetActive(active);
    return *this;
}

ShopWindowLot& ShopWindowLot::SetInfoCallback(Callback<> callback) {
    if (!infoButton) return *this;
    // Cleared first, so that a view set up again does not run its former callback as well.
    infoButton->OnClick.Clear();
    infoButton->OnClick.Subscribe(std::move(callback));
    return *this;
}

// Also turns the label on, while SetLevelOnlyNumbers changes only the text.
ShopWindowLot& ShopWindowLot::SetLevel(int level) {
    if (!itemLevelLabel) return *this;
    itemLevelLabel->text = fmt::format("{} {}", Localize("Level"), level);
    itemLevelLabel->SetActive(true);
    return *this;
}

ShopWindowLot& ShopWindowLot::SetLevelOnlyNumbers(int level) {
    if (itemLevelLabel) itemLevelLabel->text = std::to_string(level);
    return *this;
}

ShopWindowLot& ShopWindowLot::SetPrice(PurchaseCurrency currency, float price) {
    return SetPrice(currency, TextLib::ToFullNumber(price));
}

ShopWindowLot& ShopWindowLot::SetPrice(PurchaseCurrency currency, std::string_view price) {
    // A null sprite hides the sign but leaves its old picture in place. The icon and the price
    // text must both be set.
    const auto show = [&](const std::shared_ptr<Sprite>& sprite, std::string text, bool resetRotation = false) {
        currencyIcon->SetActive(static_cast<bool>(sprite));
        if (sprite) currencyIcon->sprite = sprite;
        if (resetRotation) currencyIcon->GetNode().SetLocalRotation(0);
        priceText->text = std::move(text);
    };
    switch (currency) {
        case PurchaseCurrency::Soft: show(softCurrencySprite, std::string(price)); break;
        case PurchaseCurrency::Hard: show(hardCurrencySprite, std::string(price)); break;
        case PurchaseCurrency::Free: show(nullptr, Localize("shop/free")); break;
        case PurchaseCurrency::Real:
            show(nullptr, std::string(price));
            currencyIcon->sprite = hardCurrencySprite;
            if (buyButton) buyButton->interactable = true;
            break;
        case PurchaseCurrency::Event: show(eventCurrencySprite, std::string(price), true); break;
        case PurchaseCurrency::Ads:
            show(adsCurrencySprite, Localize("shop/free"), true);
            // Returns before the label is turned on again and its font chosen, so the text stays
            // hidden until a price in another currency is set.
            priceText->SetActive(false);
            return *this;
    }
    priceText->SetActive(true);
    // With the default fields "1299.9" has six characters and takes size 42, while "1299.99" has
    // seven and takes 30.
    priceText->fontSize = static_cast<float>(
        static_cast<int>(CharacterCount(priceText->text)) < bigStringLength ? defaultFontSize : smallFontSize);
    return *this;
}

Vec2 ShopWindowLot::ButtonPosition() const {
    return buyButton ? buyButton->GetNode().Position() : GetNode().Position();
}

} // namespace qb

#pragma once

#include "board/model/currency_type.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

class Indicator;

/// The view of one listing: icon, title, level, price and the buy and info buttons. Setters return the view, so that
/// calls chain.
class ShopWindowLot : public Component {
public:
    /// The buy button was tapped.
    Event<> OnBuyClick;

    ShopWindowLot& SetIcon(std::shared_ptr<Sprite> sprite);
    ShopWindowLot& SetTitle(std::string_view text);
    ShopWindowLot& SetTitleActive(bool active);
    /// What the listing sells, in the player's words: the item's name under its icon.
    ShopWindowLot& SetName(std::string_view name);
    /// What a chest gives, a small icon each, as many as the view has; none hides the row.
    ShopWindowLot& SetContents(const std::vector<std::shared_ptr<Sprite>>& sprites);
    ShopWindowLot& SetInfoActive(bool active);
    ShopWindowLot& SetBuyButtonActive(bool active);
    /// Replaces every listener of the info button.
    ShopWindowLot& SetInfoCallback(Callback<> callback);
    /// "Level 3".
    ShopWindowLot& SetLevel(int level);
    ShopWindowLot& SetLevelOnlyNumbers(int level);
    /// The shortest text that reads back as the price.
    ShopWindowLot& SetPrice(PurchaseCurrency currency, float price);
    /// Shows the currency's sign beside the text; a free listing says so and one paid by an advertisement shows only
    /// its sign. A long text takes the small font.
    ShopWindowLot& SetPrice(PurchaseCurrency currency, std::string_view price);

    /// In the world, for flights and shortage hints.
    Vec2 ButtonPosition() const;
    const Ref<Image>& IconRenderer() const { return icon; }
    const Ref<Indicator>& GetImageIndicator() const { return m_ImageIndicator; }
    const Ref<Button>& BuyButton() const { return buyButton; }

private:
    void Awake() override;
    void OnEnable() override;

    Ref<Image> icon;
    Ref<Image> currencyIcon;
    Ref<Text> priceText;
    Ref<Text> titleText;
    Ref<Text> itemLevelLabel;
    Ref<Text> nameText;
    std::vector<Ref<Image>> contents;
    Ref<Button> infoButton;
    Ref<Button> buyButton;
    std::shared_ptr<Sprite> softCurrencySprite;
    std::shared_ptr<Sprite> hardCurrencySprite;
    std::shared_ptr<Sprite> eventCurrencySprite;
    std::shared_ptr<Sprite> adsCurrencySprite;
    int defaultFontSize = 42;
    int smallFontSize = 30;
    /// Texts of this length or longer take the small font.
    int bigStringLength = 7;
    Ref<Indicator> m_ImageIndicator;

    DESCRIBE(ShopWindowLot, (Component), icon, currencyIcon, priceText, titleText, itemLevelLabel, nameText, contents,
             infoButton, buyButton, softCurrencySprite, hardCurrencySprite, eventCurrencySprite, adsCurrencySprite,
             defaultFontSize, smallFontSize, bigStringLength, m_ImageIndicator)
};

} // namespace qb

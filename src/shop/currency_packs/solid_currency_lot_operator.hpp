#pragma once

#include "shop/currency_packs/node_box.hpp"
#include "shop/lots/shop_lot_operator.hpp"
#include "shop/purchase_result/purchase_lot_view.hpp"
#include "shop/shortage/not_enough_windows.hpp"
#include "shop/window/shop_window_unit.hpp"

namespace qb {

/// A pack's picture: a pile that grows with the amount.
class ISolidCurrencyIconProvider {
public:
    virtual ~ISolidCurrencyIconProvider() = default;
    virtual std::shared_ptr<Sprite> GetIcon(const SolidCurrency::NodeBox& box) const = 0;
};

/// "Images/Shop/HardCurrency/HardCurrency_<id>" for crystals, "Images/Shop/SoftCurrency/SoftCurrency_<id>" for coins.
class SolidCurrencyIconProvider : public ISolidCurrencyIconProvider {
public:
    std::shared_ptr<Sprite> GetIcon(const SolidCurrency::NodeBox& box) const override;
};

/// The card of the purchase result for a pack.
class ISolidPurchaseLotViewSettingsConfigurator {
public:
    virtual ~ISolidPurchaseLotViewSettingsConfigurator() = default;
    /// Null when no card can be made.
    virtual std::shared_ptr<PurchaseLotViewSettings> Generate(const SolidCurrency::NodeBox& box) const = 0;
};

/// The pack's picture and the amount that it grants now.
class SolidPurchaseLotViewSettingsConfigurator : public ISolidPurchaseLotViewSettingsConfigurator {
public:
    explicit SolidPurchaseLotViewSettingsConfigurator(std::shared_ptr<ISolidCurrencyIconProvider> icons)
        : m_IconProvider(std::move(icons)) {}

    std::shared_ptr<PurchaseLotViewSettings> Generate(const SolidCurrency::NodeBox& box) const override;

private:
    std::shared_ptr<ISolidCurrencyIconProvider> m_IconProvider;
};

/// The ribbon of the pack that sells best.
class BestSellerLabel : public Component {
public:
    void SetActive() { GetNode().SetActive(true); }
    void SetDisable() { GetNode().SetActive(false); }

    DESCRIBE(BestSellerLabel, (Component))
};

/// The view of one pack: its pile, its amount (the old and the new one while the bonus doubles it), its price and
/// its marker. The shop's pack sections and the bonus window's offers use the same template.
class SolidCurrencyLotOperator : public ShopLotOperator {
public:
    static constexpr std::string_view m_IndicatorDescriptionKey = "battlepass/eventmarker_description";

    /// Shows the pack and redraws whenever its bonus changes. `callback` runs after a purchase that has no result
    /// card. A view shown again leaves the pack that it showed before.
    void SetBox(const std::shared_ptr<SolidCurrency::NodeBox>& box, Callback<> callback);
    const std::shared_ptr<SolidCurrency::NodeBox>& Box() const { return m_Box; }

    float Price() const override { return m_Box ? m_Box->Config().price : 0; }
    qb::PurchaseCurrency PurchaseCurrency() const override {
        return m_Box ? m_Box->Config().currency : PurchaseCurrency::Real;
    }
    /// Asks the store, unless there is no internet; the pack's module grants what the store confirms.
    void AtBuyClick() override;

private:
    void BuyCallback() override {}
    void UpdateVisual();
    void AtAnswered(bool success);

    Ref<Node> m_OldNewCountObject;
    Ref<Node> m_StandartCountObject;
    Ref<Node> m_MultiplierIcon;
    Ref<Text> m_MultiplierText;
    Ref<Text> m_OldCountText;
    Ref<Text> m_NewCountText;
    /// Optional: measures the new amount's width.
    Ref<Text> m_OldTextSize;
    Ref<BestSellerLabel> m_BestSellerLabel;

    std::shared_ptr<SolidCurrency::NodeBox> m_Box;
    Callback<> m_BuyCallback;
    /// The icon provider, made when the view is first bound.
    std::unique_ptr<ISolidCurrencyIconProvider> m_IconProvider;

    DESCRIBE(SolidCurrencyLotOperator, (ShopLotOperator), m_OldNewCountObject, m_StandartCountObject, m_MultiplierIcon,
             m_MultiplierText, m_OldCountText, m_NewCountText, m_OldTextSize, m_BestSellerLabel)
};

/// A section of packs of one currency: one view for each pack.
class ShopWindowSolidCurrencyUnit : public ShopWindowUnit {
public:
    ShopModuleType Type() const override { return type; }
    /// Views beyond the packs are hidden.
    ShopWindowSolidCurrencyUnit& SetValues(const NodeBoxes& boxes);
    /// The view that shows the pack with the key, or none.
    Ref<SolidCurrencyLotOperator> GetLotByInappKey(const InappKey& key) const;
    /// A view for each pack.
    std::optional<std::size_t> Room() const override { return lots.size(); }

private:
    void Start() override;

    ShopModuleType type = ShopModuleType::Hard;
    std::vector<Ref<SolidCurrencyLotOperator>> lots;

    DESCRIBE(ShopWindowSolidCurrencyUnit, (ShopWindowUnit), type, lots)
};

} // namespace qb

/*
 * Draws packs and carries a tap on one to the store. SetBox ties a view to a pack and subscribes
 * to its bonus event, after which UpdateVisual redraws from the pack's current state. AtBuyClick
 * sends the key to the shop, and AtAnswered decides whether the caller's callback still has to
 * run. The section binds its views to the packs of one currency and can find a view by key.
 */
#include "shop/currency_packs/solid_currency_lot_operator.hpp"

#include "services/sound/sound_controller.hpp"
#include "shop/currency_packs/shop_solid_currency_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/lots/price.hpp"

namespace qb {

REGISTER(BestSellerLabel);
REGISTER(SolidCurrencyLotOperator, SceneBeanController{.nameBySceneObject = true});
REGISTER(ShopWindowSolidCurrencyUnit);

std::shared_ptr<Sprite> SolidCurrencyIconProvider::GetIcon(const SolidCurrency::NodeBox& box) const {
    const std::string_view folder = box.RewardCurrencyType() == CurrencyType::Hard ? "HardCurrency" : "SoftCurrency";
    return Resources().Load<Sprite>(fmt::format("Images/Shop/{0}/{0}_{1}", folder, box.InappKey().ID()));
}

// The amount is the one at the time of the call. After a purchase it may already be the plain one,
// which is why GrantPurchase takes only the icon from this card.
std::shared_ptr<PurchaseLotViewSettings> SolidPurchaseLotViewSettingsConfigurator::Generate(
    const SolidCurrency::NodeBox& box) const {
    if (!m_IconProvider) {
        Log::Error("SolidPurchaseLotViewSettingsConfigurator don't contain ISolidCurrencyIconProvider");
        return nullptr;
    }
    return std::make_shared<PurchaseLotViewSettings>(m_IconProvider->GetIcon(box), box.GetValue());
}

// The pack must not be null, as it is used without a check.
void SolidCurrencyLotOperator::SetBox(const std::shared_ptr<SolidCurrency::NodeBox>& box, Callback<> callback) {
    if (!m_IconProvider) m_IconProvider = std::make_unique<SolidCurrencyIconProvider>();
    // A pack shown again keeps its subscription; a second one would redraw the view twice for each
    // change. The old pack is left while m_Box still points to it.
    if (m_Box != box) {
        if (m_Box) m_Box->OnChangedUseBonus.UnsubscribeAll(this);
        box->OnChangedUseBonus.Subscribe(this, &SolidCurrencyLotOperator::UpdateVisual);
    }
    m_Box = box;
    m_BuyCallback = std::move(callback);

    if (const auto& marker = box->ManagerIndicator()) {
        marker->Init(GetIndicator(), m_IndicatorDescriptionKey);
        marker->ReinitInappKey();
    } else {
        Log::Error("ManagerIndicator пуст при инициализации в SolidCurrencyLotOperator");
    }
    UpdateVisual();
}

// For a row of 500 with a bonus of 2 this shows x2, the old 500 and the new 1000; without the
// bonus only the plain count object is on. It needs m_Box and m_IconProvider, which SetBox fills
// first.
void SolidCurrencyLotOperator::UpdateVisual() {
    const auto& row = m_Box->Config();
    const bool bonus = m_Box->UseBonus();
    const auto value = std::to_string(m_Box->GetValue());
    m_MultiplierIcon->SetActive(bonus);
    m_OldNewCountObject->SetActive(bonus);
    m_StandartCountObject->SetActive(!bonus);
    if (bonus) {
        // The bonus display replaces the ribbon, even on a best seller. When the bonus ends, the
        // redraw brings the ribbon back.
        if (m_BestSellerLabel) m_BestSellerLabel->SetDisable();
        m_MultiplierText->text = fmt::format("x{}", row.bonus);
        m_OldCountText->text = std::to_string(row.value);
        m_NewCountText->text = value;
        if (m_OldTextSize) m_OldTextSize->text = value;
    } else if (!m_BestSellerLabel) {
        Log::Error("BestSellerLable is null in SolidCurrencyLotOperator");
    } else if (row.isBestSeller) {
        m_BestSellerLabel->SetActive();
    } else {
        m_BestSellerLabel->SetDisable();
    }
    lot->SetTitle(value).SetIcon(m_IconProvider->GetIcon(*m_Box));
    lot->SetPrice(row.currency, PriceGenerator::PriceText(m_Box->InappKey(), row.price));
}

void SolidCurrencyLotOperator::AtBuyClick() {
    if (!m_Box) return;
    const auto shop = ShopController::Instance();
    if (!shop) return;
    // The amount is turned into text now, so this view keeps what was offered at the tap even if
    // the bonus ends before the answer.
    const InappLotView view{m_IconProvider->GetIcon(*m_Box), std::to_string(m_Box->GetValue()),
                            PriceGenerator::PriceText(m_Box->InappKey(), m_Box->Config().price)};
    shop->BuyInapp(m_Box->InappKey(), view, lot->ButtonPosition(), {this, &SolidCurrencyLotOperator::AtAnswered});
}

void SolidCurrencyLotOperator::AtAnswered(bool success) {
    // Packs in the shop's own section have an empty callback and stop here, as does a failed
    // purchase.
    if (!success || !m_BuyCallback) return;
    // Each currency's controller keeps its own result flag, so the one that granted this pack has
    // to be asked.
    const bool crystals = m_Box->RewardCurrencyType() == CurrencyType::Hard;
    const bool showedResult =
        crystals ? ShopHardController::Instance()->ShowedResult() : ShopSoftController::Instance()->ShowedResult();
    if (!showedResult) m_BuyCallback();
}

void ShopWindowSolidCurrencyUnit::Start() { PassOn(lots); }

ShopWindowSolidCurrencyUnit& ShopWindowSolidCurrencyUnit::SetValues(const NodeBoxes& boxes) {
    BindViews<SolidCurrencyLotOperator, std::shared_ptr<SolidCurrency::NodeBox>>(
        lots, boxes, "A section of packs",
        [](const Ref<SolidCurrencyLotOperator>& lot, const std::shared_ptr<SolidCurrency::NodeBox>& box) {
            // The empty callback means that nothing further runs here after a purchase, with or
            // without a result card.
            lot->SetBox(box, {});
        });
    return *this;
}

Ref<SolidCurrencyLotOperator> ShopWindowSolidCurrencyUnit::GetLotByInappKey(const InappKey& key) const {
    for (const auto& lot : lots) {
        // A view that was never bound has no pack and is passed over before its key is read.
        if (lot->Box() && lot->Box()->InappKey() == key) return lot;
    }
    return {};
}

} // namespace qb

/*
 * Helpers shared by the shop's listings: countdown labels written just while they can be seen, the
 * crossed-out price worked back from a sale price, and the purchase event for analytics. They keep
 * no state of their own; the event takes the window's source from the shop hub, or an empty one
 * without a hub.
 */
#include "shop/lots/shop_utils.hpp"

#include <cmath>

#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/mask.hpp"
#include "services/analytics/analytic_master.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/window/container_shop_blocks.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {
namespace {

template <class Price>
void ReportItemBuyAt(const std::string& itemId, PurchaseCurrency currency, Price price) {
    const auto hub = ShopController::Instance();
    AnalyticMaster::Event("item_buy")
        .Where("item_id", itemId)
        .Where("item_currency", std::string(EnumName(currency)))
        .Where("value", price)
        .Where("place", "shop")
        .Where("from", hub ? hub->InvokeWindowSource() : std::string())
        .Submit();
}

/// Half to even, as the sheet's prices are rounded everywhere else.
float RoundHalfToEven(float value) { return std::nearbyint(value); }

std::string Fixed(float value, int decimals) { return LocalizeDecimals(fmt::format("{:.{}f}", value, decimals)); }

/// Whether the label stands on the shop's page that shows, in the part of it that is scrolled into view, or on no
/// page of the shop: the others wait until they turn up, and then tick at once.
bool OnShownPage(const Text& label) {
    const Ref<ShopBlock> page = label.GetNode().GetComponentInParent<ShopBlock>();
    if (!page) return true;
    const Ref<ContainerShopBlocks> pages = page->GetNode().GetComponentInParent<ContainerShopBlocks>();
    if (pages && pages->CurrentType() != page->GetShopBlockType()) return false;
    const Ref<RectMask> view = label.GetNode().GetComponentInParent<RectMask>();
    if (!view) return true;
    const Rect shown = Overlap(view->GetNode().WorldRect(), label.GetNode().WorldRect());
    return shown.min.x <= shown.max.x && shown.min.y <= shown.max.y;
}

} // namespace

void ShopUtils::ShowTimeLeft(const Ref<Text>& label, float seconds) {
    if (!label || !label->GetNode().IsActive() || !OnShownPage(*label)) return;
    std::string text = SecondsText::ToLabeledString(std::max(seconds, 0.0f));
    // A call that gives the same text leaves the label untouched.
    if (label->text != text) label->text = std::move(text);
}

std::string ShopUtils::GetRevertDiscount(float price, float discount) {
    // At 100 the division below would be by zero, and beyond it the old price would turn negative,
    // so the price itself is shown.
    if (discount == 0 || discount >= 100) return TextLib::ToFullNumber(price);
    const float old = price / ((100 - discount) / 100);
    if (price == RoundHalfToEven(price)) {
        float whole = RoundHalfToEven(old);
        // 10 at 1 percent gives 10.1, which rounds back to 10; 11 is shown so that the two prices
        // differ.
        if (whole == price) whole += 1;
        return Fixed(whole, 0);
    }
    const float fraction = old - std::floor(old);
    // Moves the old price to an ending of .99 or .49. Unless the fraction is 0, `ceil` is one
    // above the whole part: 9.98 gives 10 - 0.01 = 9.99, 7.13 gives 8 - 1.01 = 6.99, and 8.56
    // gives 9 - 0.51 = 8.49. An exact 10 gives 9.99.
    const float correction = fraction > 0.75f || fraction == 0 ? -0.01f : fraction < 0.25f ? -1.01f : -0.51f;
    float shown = std::ceil(old) + correction;
    // 4.99 at 1 percent gives 5.04, which the correction turns back into 4.99, so 5.49 is shown.
    if (shown == price) shown += 0.5f;
    return Fixed(shown, 2);
}

void ShopUtils::ReportItemBuy(const std::string& itemId, PurchaseCurrency currency, int price) {
    ReportItemBuyAt(itemId, currency, price);
}

void ShopUtils::ReportItemBuy(const std::string& itemId, PurchaseCurrency currency, float price) {
    ReportItemBuyAt(itemId, currency, price);
}

} // namespace qb

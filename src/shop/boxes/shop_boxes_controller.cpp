/*
 * Joins each row of the boxes table with its saved purchase count and derives the current price
 * from the two. CreateNewData makes the entries of a fresh record, AtDataLoaded builds the boxes
 * over the loaded one, and FillWindow shows them. Since a box counts into the record's own entry,
 * its price rises with the next read and needs no separate update.
 */
#include "shop/boxes/shop_boxes_controller.hpp"

#include "services/analytics/analytic_events.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/lots/shop_utils.hpp"

namespace qb {

REGISTER(ShopBoxes::ModuleData);
REGISTER(ShopBoxesController, Stage{PhaseM2, 250}, Stage{PhaseC2, 120});

// With a start price of 100 and a step of 20, three purchases give 160. The count is widened
// before the multiplication, so the product cannot overflow an int ahead of the clamp.
int ShopBoxes::NodeBox::PriceNow() const {
    const auto price = static_cast<std::int64_t>(Config().startPrice) +
                       static_cast<std::int64_t>(Data().PurchasesCount) * Config().priceDelta;
    return static_cast<int>(std::clamp<std::int64_t>(price, INT_MIN, INT_MAX));
}

void ShopBoxes::NodeBox::CountPurchase() {
    // Sent before the count grows, because PriceNow would otherwise give the next price: 180
    // instead of the 160 just paid.
    AnalyticEvents::SendEventShopPurchase(Currency(), PriceNow(), "ShopBox", Config().item->key.ToString());
    ++Data().PurchasesCount;
}

void ShopBoxes::NodeBox::ReportBuy() const {
    ShopUtils::ReportItemBuy(Config().item->key.ToString(), Currency(), PriceNow());
}

namespace {

ShopBoxes::NodeData NewEntry(const ShopBoxes::NodeConfig& /*row*/, int index) { return {index, 0}; }

} // namespace

std::shared_ptr<BaseData> ShopBoxesController::CreateNewData() {
    auto record = std::make_shared<ModuleData>();
    if (const auto rows = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Boxes))
        AddEntriesForNewRows(rows->Nodes, record->Nodes, NewEntry);
    return record;
}

void ShopBoxesController::AtDataLoaded() {
    config = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Boxes);
    nodeBoxes.clear();
    if (config) nodeBoxes = PairByPosition<NodeBox>(config->Nodes, Data(), NewEntry);
}

void ShopBoxesController::FillWindow() {
    if (windowUnit) windowUnit->Show(nodeBoxes);
}

} // namespace qb

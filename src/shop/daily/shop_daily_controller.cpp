/*
 * Keeps the stock and prices of the shop's daily listings and draws their section. Each table row
 * is paired by position with a saved node, and a box joins the two; purchases and resets write to
 * the node through the box. The chest's price is not stored but worked out from the second row's
 * count of purchases since the last reset. Rows past the listings are not shown as listings here:
 * the ladder of rewards for advertisements reads them from Config() and is redrawn whenever this
 * section is filled.
 */
#include "shop/daily/shop_daily_controller.hpp"

#include "engine/core/clock.hpp"
#include "framework/time/time_master.hpp"
#include "services/analytics/analytic_events.hpp"
#include "shop/daily/shop_coin_ads_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/lots/shop_utils.hpp"

namespace qb {

REGISTER(ShopDaily::ModuleData);
REGISTER(ShopWindowUnitDaily);
REGISTER(ShopDailyController, Stage{PhaseM2, 120}, Stage{PhaseC2, 130});

namespace {

constexpr std::string_view kFreeListing = "PigBank1";

// The restore counters are not named, so they start at 0 and the chest at its base price.
ShopDaily::NodeData NewNode(const ShopDaily::NodeConfig& config, int row) {
    return {.ID = row, .PurchasesLeft = config.amount, .Currentday = RefDateTime(Clock::LocalNow().Date())};
}

} // namespace

// Boxes.

void ShopDaily::NodeBox::ResetPurchases() const {
    // The method is const but writes to the saved record through Data(). TotalRestores is left
    // alone, as it counts over all time.
    NodeData& data = Data();
    data.PurchasesLeft = Config().amount;
    data.Currentday = RefDateTime(Clock::LocalNow().Date());
    data.DailyRestores = 0;
}

bool ShopDaily::NodeBox::IsFreeListing() const {
    // A row may have no item, so that is tested before its key is read.
    return Config().item && Config().item->key.ToString() == kFreeListing;
}

// Boxes, as listings.

float ShopDaily::NodeBox::Price() const {
    if (IsFreeListing()) return static_cast<float>(Config().price);
    const auto daily = ShopDailyController::Instance();
    return daily ? static_cast<float>(daily->RestoreEnergyPrice()) : 0;
}

void ShopDaily::NodeBox::CountPurchase() {
    NodeData& data = Data();
    if (IsFreeListing()) {
        --data.PurchasesLeft;
        AnalyticEvents::SendEventDailyReward();
        return;
    }
    // A chest leaves PurchasesLeft as it was: it does not run out by being bought, but the higher
    // DailyRestores raises its next price.
    ++data.DailyRestores;
    ++data.TotalRestores;
    AnalyticEvents::SendEventShopPurchase(Config().currency, Config().price, "ShopDaily",
                                          Config().item->key.ToString());
}

void ShopDaily::NodeBox::ReportBuy() const {
    ShopUtils::ReportItemBuy(Config().item->key.ToString(), Config().currency, Config().price);
}

// The section.

void ShopWindowUnitDaily::Start() {
    ItemSection::Start();
    OnBuy.Subscribe(this, [this](const Ref<ShopLotOperator>&) { UpdateWindowUnit(); });
}

std::optional<std::size_t> ShopWindowUnitDaily::Room() const {
    // The shop's rows fill both kinds of view, so the two numbers are added: two listing views and
    // five ladder views give 7. The base section must return a number here, as it is read without
    // a check.
    return *ItemSection::Room() + GetNode().GetComponentsInChildren<DailyAdsRewardItem>(Search::All).size();
}

void ShopWindowUnitDaily::UpdateWindowUnit() {
    if (const auto ladder = ShopCoinAdsController::Instance()) ladder->SetDailyItems();
}

// The module.

std::shared_ptr<BaseData> ShopDailyController::CreateNewData() {
    auto record = std::make_shared<ModuleData>();
    const auto rows = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Daily);
    // Without the table the record stays without a timer and nodes.
    if (!rows) return record;
    record->PeriodTimer = TodaysPeriod(rows->Period);
    for (int i = 0; i < static_cast<int>(rows->Nodes.size()); ++i) record->Nodes.push_back(NewNode(rows->Nodes[i], i));
    return record;
}

void ShopDailyController::AtDataLoaded() {
    config = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Daily);
    nodeBoxes.clear();
    StopCountdown();
    // Without the table the record is kept as it is, for a sheet that has it again.
    if (!config) return;
    // The boxes must exist before the day is checked, because Restock resets only what is in
    // nodeBoxes.
    nodeBoxes = PairByPosition<NodeBox>(config->Nodes, Data(), NewNode);
    ValidateDay();
    StartCountdown();
}

void ShopDailyController::Restock() {
    for (const auto& box : nodeBoxes) box->ResetPurchases();
}

void ShopDailyController::AtPeriodEnd() {
    if (!AdvancePeriod()) return;
    // Before the module has started the window is left alone, but the notification below still
    // goes out.
    if (Started()) FillWindow();
    OnGotNotify();
}

void ShopDailyController::FillWindow() {
    if (!windowUnit) return;
    if (!config) {
        windowUnit->ShowNothing();
    } else {
        // The rows past the listings are the ladder's steps.
        const auto listings = std::min(nodeBoxes.size(), ShopDaily::kListings);
        // Taking the smaller number keeps the range inside the vector when the table has fewer
        // rows than listings.
        windowUnit->Show(std::vector(nodeBoxes.begin(), nodeBoxes.begin() + static_cast<std::ptrdiff_t>(listings)),
                         Countdown());
    }
    // Runs in both cases, so the ladder is redrawn even when there is nothing to sell.
    windowUnit->UpdateWindowUnit();
}

std::optional<bool> ShopDailyController::IsFreeListingSoldOut() const {
    // Looks for the first row priced as free, not for the piggy bank's key. No such row gives an
    // empty result, which differs from false, a free listing still in stock.
    const auto free =
        std::ranges::find(nodeBoxes, PurchaseCurrency::Free, [](const auto& box) { return box->Config().currency; });
    if (free == nodeBoxes.end()) return std::nullopt;
    return (*free)->Data().OutOfStock();
}

int ShopDailyController::RestoreEnergyPrice() const {
    if (!config) return 0;
    if (nodeBoxes.size() < 2) return config->BasePrice;
    const auto restores = static_cast<float>(nodeBoxes[1]->Data().DailyRestores);
    // With a base of 10 and a multiplier of 2, the first chest costs 10, since any number to the
    // power 0 is 1; after three purchases the next costs 2 * 2 * 2 * 10 = 80.
    const float price =
        std::pow(static_cast<float>(config->PriceMul), restores) * static_cast<float>(config->BasePrice);
    return RoundToInt(price);
}

} // namespace qb

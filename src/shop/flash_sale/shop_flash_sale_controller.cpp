/*
 * Sells a set of items picked partly from the player's open producers and orders and partly at
 * random, replaced every period or after a watched advertisement. The saved list SelectedItemsKey
 * is the set itself; nodeBoxes holds one box per entry, tied to it by index, so a change to the
 * list's entries needs the boxes rebuilt. The end of a period only empties the list, and
 * FillWindow draws a new set once the shop window is active. Refresh draws at once, then counts
 * the refresh and saves.
 */
#include "shop/flash_sale/shop_flash_sale_controller.hpp"

#include "board/model/gi_config_provider.hpp"
#include "content/resources/balance_master.hpp"
#include "engine/core/random.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/time/time_master.hpp"
#include "meta/orders/sale_sources.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/ads/ads_windows.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/testing/testing_flags.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/lots/shop_utils.hpp"
#include "shop/window/shop_window.hpp"

namespace qb {

REGISTER(ShopFlashSale::ModuleData);
REGISTER(ShopFlashSaleController, Stage{PhaseM2, 440}, Stage{PhaseC2, 620});

namespace {

constexpr int kRandomListings = 3;

// The fallback also serves when there is no constants sheet at all.
int Constant(std::string_view key, int fallback) {
    const ConstantsSheet constants = BalanceMaster::GetConstantsConfig();
    return constants ? constants->GetInt(key, fallback) : fallback;
}

bool AdsOnly() { return TestingFlags::GetValue("LotOfItemsByAds"); }

/// A listing of the item in one of its currencies; none when it has no currency to be sold for.
std::optional<ShopFlashSale::NodeData> ListingOf(const GIConfigPtr& item, std::optional<PurchaseCurrency> currency) {
    if (!item || item->key.id == 0) return std::nullopt;
    // A currency given by the caller is taken as it is; only an open choice is drawn from the
    // enabled ones.
    if (!currency) {
        const auto currencies = ShopFlashSale::EnabledCurrencies(item->valueGIConfig,
                                                                 Constant("status_buying_item_ads", 1) == 1, AdsOnly());
        // An empty list has no index to draw, so the item gives no listing.
        if (currencies.empty()) return std::nullopt;
        currency = currencies[Random::Range(0, static_cast<int>(currencies.size()))];
    }
    return ShopFlashSale::NodeData{item->key, *currency, item->valueGIConfig.GetPriceByType(*currency)};
}

/// For an item with no order behind it: crystals or coins, whichever it has, by the toss of a coin.
PurchaseCurrency TossCurrency(const ValueGIConfig& value) {
    // The toss only decides which currency is tried first. An item with a soft price of 50 and no
    // hard price sells for coins either way; one with neither price comes out as Hard.
    if (Random::Value() > 0.5f) return value.soft != 0 ? PurchaseCurrency::Soft : PurchaseCurrency::Hard;
    if (value.hard != 0) return PurchaseCurrency::Hard;
    return value.soft != 0 ? PurchaseCurrency::Soft : PurchaseCurrency::Hard;
}

} // namespace

std::vector<PurchaseCurrency> ShopFlashSale::EnabledCurrencies(const ValueGIConfig& value, bool adsAllowed,
                                                               bool adsOnly) {
    // This wins over adsAllowed and over the item's own prices. Otherwise a price of 0 means not
    // sold in that currency: hard 5, soft 0 and an advertisement price of 1 with adsAllowed false
    // leave only Hard.
    if (adsOnly) return {PurchaseCurrency::Ads};
    std::vector<PurchaseCurrency> currencies;
    if (value.advertisement != 0 && adsAllowed) currencies.push_back(PurchaseCurrency::Ads);
    if (value.hard != 0) currencies.push_back(PurchaseCurrency::Hard);
    if (value.soft != 0) currencies.push_back(PurchaseCurrency::Soft);
    return currencies;
}

// A listing.

bool ShopFlashSale::NodeBox::OnSale() const {
    // A box can outlive its set while a view still holds it, so it asks the module whether it is
    // among the current ones.
    const auto sale = ShopFlashSaleController::Instance();
    return sale && sale->IsOnSale(*this);
}

void ShopFlashSale::NodeBox::CountPurchase() {
    AnalyticEvents::SendEventShopPurchase(Currency(), Data().price, "ShopBox", Key().ToString());
    --Data().Amount;
}

void ShopFlashSale::NodeBox::ReportBuy() const { ShopUtils::ReportItemBuy(Key().ToString(), Currency(), Data().price); }

void ShopFlashSale::NodeBox::CountAdsPurchase() {
    // The count belongs to the module's daily record, not to the listing, so it goes on across
    // sets.
    if (const auto sale = ShopFlashSaleController::Instance()) sale->AtBoughtByAds(*this);
}

// The module.

void ShopFlashSaleController::BuildConfig() {
    config = std::make_shared<ModuleConfig>();
    // In seconds: 28'800 is eight hours when the constants name no other period.
    config->Period = static_cast<float>(Constant("FlashSalePeriod", 28'800));
}

std::shared_ptr<BaseData> ShopFlashSaleController::CreateNewData() {
    auto record = std::make_shared<ModuleData>();
    record->DayToday = RefDateTime(TimeMaster::StartOfDay());
    // The set is drawn once the record is this module's, when it arrives.
    return record;
}

void ShopFlashSaleController::AtDataLoaded() {
    BuildConfig();
    ModuleData& record = Data();
    // A record without a timer has not been through here yet. It gets its period, which needs the
    // config built above, and an empty set for FillWindow to draw.
    if (!record.PeriodTimer) {
        record.PeriodTimer = TodaysPeriod(config->Period);
        Restock();
    }
    // A saved set comes back as it was, without a new draw.
    RebuildBoxes();
    ValidateDay();
    StartCountdown();
}

void ShopFlashSaleController::AtPeriodEnd() {
    if (!AdvancePeriod()) return;
    OnGotNotify();
    if (const auto shop = ShopController::Instance()) shop->RefreshWindow();
    // If the period's end has emptied the set, this draws the next one at once when the shop is
    // open; otherwise it waits until the shop is shown.
    if (Started()) FillWindow();
}

void ShopFlashSaleController::AtInit() {
    RebuildBoxes();
    if (refrashButton) {
        // Drops an earlier subscription, so that one press does not ask for two advertisements.
        refrashButton->OnClick.UnsubscribeAll(this);
        refrashButton->OnClick.Subscribe(this, [this] {
            AdsController::ShowRewardedVideo({this, &ShopFlashSaleController::AtRefreshWatched});
        });
        refrashButton->GetNode().SetActive(Constant("status_reset_market_ads", 1) == 1);
    }
    ModuleData& record = Data();
    // These counts follow the day, not the sale's period: a new day zeroes them without touching
    // the listings.
    if (record.DaysHad.EnterToday(record.DayToday)) {
        record.amountByDay = 0;
        record.amountBuyItemByAds = 0;
    }
}

// Makes up to six listings: one for the open producers, one for the dearest ordered item, one for
// a random ordered item, and three at random. A pick that finds no item or no currency is left
// out, so the set can be smaller. The old boxes go together with the list that they index.
void ShopFlashSaleController::SelectGIkey() {
    auto& listings = Data().SelectedItemsKey;
    listings.clear();
    nodeBoxes.clear();
    std::vector<GIKey> busy;
    // Each listing goes in before the next pick, so that the pickers see what is already on sale.
    const auto add = [&](std::optional<ShopFlashSale::NodeData> listing) {
        if (!listing) return;
        busy.push_back(listing->key);
        listings.push_back(*listing);
    };

    const std::vector<GIKey> producers = SaleSources::OpenProducers();
    add(ListingOf(GIConfigProvider::GetSpawnConfig(producers), PurchaseCurrency::Hard));

    const std::vector<GIKey> wanted = SaleSources::OrderItems();
    if (const auto dearest = GIConfigProvider::GetMostExpensiveTask(wanted)) {
        add(ListingOf(dearest, PurchaseCurrency::Hard));
    } else if (const auto any = GIConfigProvider::GetRandomConfig(busy)) {
        add(ListingOf(any, TossCurrency(any->valueGIConfig)));
    }

    std::vector<GIKey> lower = wanted;
    auto part = GIConfigProvider::GetRandomTastConfigs(lower);
    // With no ordered item to pick, a random one takes the place. The open currency lets ListingOf
    // draw among those enabled.
    add(ListingOf(part ? part : GIConfigProvider::GetRandomConfig(busy), std::nullopt));

    for (int i = 0; i < kRandomListings; ++i) {
        auto listing = ListingOf(GIConfigProvider::GetRandomConfig(busy), std::nullopt);
        // When everything is sold for advertisements, each random listing costs one, whatever the
        // item's own advertisement price.
        if (listing && AdsOnly()) listing->price = 1;
        add(listing);
    }
    RebuildBoxes();
}

void ShopFlashSaleController::Restock() {
    // Only empties the set. The empty list is the sign by which FillWindow knows that a draw is
    // due.
    Data().SelectedItemsKey.clear();
    nodeBoxes.clear();
}

void ShopFlashSaleController::RebuildBoxes() {
    // The boxes are new objects each time, so one kept from before no longer counts as on sale,
    // even for the same entry.
    nodeBoxes.clear();
    ModuleData& record = Data();
    for (std::size_t i = 0; i < record.SelectedItemsKey.size(); ++i)
        nodeBoxes.push_back(std::make_shared<NodeBox>(record, i));
}

bool ShopFlashSaleController::IsOnSale(const NodeBox& box) const {
    // Compares addresses, not items: the same item in a later set is another listing, and the old
    // box must not sell it.
    return std::ranges::any_of(nodeBoxes, [&](const auto& onSale) { return onSale.get() == &box; });
}

void ShopFlashSaleController::AtBoughtByAds(const NodeBox& box) {
    // Raised before it is sent, so the first such purchase of the day reports 1.
    const int count = ++Data().amountBuyItemByAds;
    AnalyticEvents::SendEventBuyItemByAds(count, box.Key().ToString());
}

void ShopFlashSaleController::Refresh() {
    SelectGIkey();
    if (const auto shop = ShopController::Instance()) shop->RefreshWindow();
    const int refreshes = ++Data().amountByDay;
    AnalyticEvents::SendEventrefrashFlashShop(refreshes);
    FillWindow();
    // Saved last, so that the new set and the raised count are kept together.
    MiniGameMaster::ForceSave();
}

void ShopFlashSaleController::AtRefreshWatched(bool success) {
    // A failed advertisement leaves the set and the count as they were.
    if (!success) return AdsErrorWindow::TryShow();
    Refresh();
}

void ShopFlashSaleController::FillWindow() {
    // A new set is drawn from what the board holds when the shop shows it, not when the game merely looks again.
    const auto shop = ShopController::Instance();
    const bool shown = shop && shop->Window() && shop->Window()->GetNode().IsActiveSelf();
    // Comes before Show, because the draw replaces nodeBoxes. A set that still has entries is
    // kept, so opening the shop again does not change the offers.
    if (Data().SelectedItemsKey.empty() && shown) SelectGIkey();
    if (windowUnit) windowUnit->Show(nodeBoxes, Countdown());
}

} // namespace qb

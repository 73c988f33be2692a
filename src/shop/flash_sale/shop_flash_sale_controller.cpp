#include "shop/flash_sale/shop_flash_sale_controller.hpp"

#include "board/field/icon_provider.hpp"
#include "board/model/gi_config_provider.hpp"
#include "content/localization/localization.hpp"
#include "content/resources/balance_master.hpp"
#include "economy/collection/collection_controller.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/time/time_master.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "meta/orders/sale_sources.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/ads/ads_windows.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/sound/sound_controller.hpp"
#include "services/testing/testing_flags.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/lots/shop_utils.hpp"

namespace qb {

REGISTER(ShopFlashSale::ModuleData);
REGISTER(ShopWindowUnitFlashSale);
REGISTER(ShopFlashSaleController, Stage{PhaseM2, 440}, Stage{PhaseC2, 620});
REGISTER(FlashSaleLotOperator, SceneBeanController{.nameBySceneObject = true});

namespace {

constexpr int kRandomListings = 3;

int Constant(std::string_view key, int fallback) {
    const ConstantsSheet constants = BalanceMaster::GetConstantsConfig();
    return constants ? constants->GetInt(key, fallback) : fallback;
}

bool AdsOnly() { return TestingFlags::GetValue("LotOfItemsByAds"); }

/// A listing of the item in one of its currencies; none when it has no currency to be sold for.
std::optional<ShopFlashSale::NodeData> ListingOf(const GIConfigPtr& item, std::optional<PurchaseCurrency> currency) {
    if (!item || item->key.id == 0) return std::nullopt;
    if (!currency) {
        const auto currencies = ShopFlashSale::EnabledCurrencies(item->valueGIConfig,
                                                                 Constant("status_buying_item_ads", 1) == 1, AdsOnly());
        if (currencies.empty()) return std::nullopt;
        currency = currencies[Random::Range(0, static_cast<int>(currencies.size()))];
    }
    return ShopFlashSale::NodeData{item->key, *currency, item->valueGIConfig.GetPriceByType(*currency)};
}

/// For an item with no order behind it: crystals or coins, whichever it has, by the toss of a coin.
PurchaseCurrency TossCurrency(const ValueGIConfig& value) {
    if (Random::Value() > 0.5f) return value.soft != 0 ? PurchaseCurrency::Soft : PurchaseCurrency::Hard;
    if (value.hard != 0) return PurchaseCurrency::Hard;
    return value.soft != 0 ? PurchaseCurrency::Soft : PurchaseCurrency::Hard;
}

} // namespace

std::vector<PurchaseCurrency> ShopFlashSale::EnabledCurrencies(const ValueGIConfig& value, bool adsAllowed,
                                                               bool adsOnly) {
    if (adsOnly) return {PurchaseCurrency::Ads};
    std::vector<PurchaseCurrency> currencies;
    if (value.advertisement != 0 && adsAllowed) currencies.push_back(PurchaseCurrency::Ads);
    if (value.hard != 0) currencies.push_back(PurchaseCurrency::Hard);
    if (value.soft != 0) currencies.push_back(PurchaseCurrency::Soft);
    return currencies;
}

// The section.

void ShopWindowUnitFlashSale::Start() { PassOn(lots); }

void ShopWindowUnitFlashSale::OnDestroy() { Follow(nullptr); }

void ShopWindowUnitFlashSale::SetValues(const std::vector<std::shared_ptr<ShopFlashSale::NodeBox>>& boxes,
                                        const std::shared_ptr<TweenTimer>& countdown) {
    BindViews<FlashSaleLotOperator, std::shared_ptr<ShopFlashSale::NodeBox>>(
        lots, boxes, "The flash sale",
        [](const Ref<FlashSaleLotOperator>& lot, const std::shared_ptr<ShopFlashSale::NodeBox>& box) {
            lot->SetBox(box);
        });
    Follow(countdown);
}

void ShopWindowUnitFlashSale::Follow(const std::shared_ptr<TweenTimer>& countdown) {
    FollowCountdown(countdown, timerLabel);
}

// The module.

void ShopFlashSaleController::BuildConfig() {
    config = std::make_shared<ModuleConfig>();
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
    if (!record.PeriodTimer) {
        record.PeriodTimer = TodaysPeriod(config->Period);
        ClearSet();
    }
    RebuildBoxes();
    ValidateDay();
    StartCountdown();
}

void ShopFlashSaleController::ValidateDay() {
    ModuleData& record = Data();
    if (!TimeMaster::IsNewDay(record.PeriodTimer->StartTime())) return;
    record.PeriodTimer = TimeMaster::GetRefTimer(config->Period, TimeMaster::StartOfDay());
    ClearSet();
}

void ShopFlashSaleController::AtPeriodEnd() {
    AdvancePeriod();
    OnGotNotify();
    ClearSet();
    if (const auto shop = ShopController::Instance()) shop->RefreshWindow();
    if (Started()) FillWindow();
}

void ShopFlashSaleController::AtInit() {
    RebuildBoxes();
    if (refrashButton) {
        refrashButton->OnClick.UnsubscribeAll(this);
        refrashButton->OnClick.Subscribe(this, [this] {
            AdsController::ShowRewardedVideo({this, &ShopFlashSaleController::AtRefreshWatched});
        });
        refrashButton->GetNode().SetActive(Constant("status_reset_market_ads", 1) == 1);
    }
    if (windowUnit) windowUnit->OnBuy.Subscribe(this, &ShopFlashSaleController::AtBuy);
    ModuleData& record = Data();
    if (TimeMaster::IsNewDay(record.DayToday.Value())) {
        record.amountByDay = 0;
        record.amountBuyItemByAds = 0;
        record.DayToday = RefDateTime(TimeMaster::StartOfDay());
    }
}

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
    add(ListingOf(part ? part : GIConfigProvider::GetRandomConfig(busy), std::nullopt));

    for (int i = 0; i < kRandomListings; ++i) {
        auto listing = ListingOf(GIConfigProvider::GetRandomConfig(busy), std::nullopt);
        if (listing && AdsOnly()) listing->price = 1;
        add(listing);
    }
    RebuildBoxes();
}

void ShopFlashSaleController::ClearSet() {
    Data().SelectedItemsKey.clear();
    nodeBoxes.clear();
}

void ShopFlashSaleController::RebuildBoxes() {
    nodeBoxes.clear();
    ModuleData& record = Data();
    for (std::size_t i = 0; i < record.SelectedItemsKey.size(); ++i)
        nodeBoxes.push_back(std::make_shared<NodeBox>(record, i));
}

bool ShopFlashSaleController::IsOnSale(const std::shared_ptr<NodeBox>& box) const {
    return box && std::ranges::find(nodeBoxes, box) != nodeBoxes.end();
}

void ShopFlashSaleController::AtBoughtByAds(const NodeBox& box) {
    const int count = ++Data().amountBuyItemByAds;
    AnalyticEvents::SendEventBuyItemByAds(count, box.Key().ToString());
}

void ShopFlashSaleController::Refresh() {
    SelectGIkey();
    if (const auto shop = ShopController::Instance()) shop->RefreshWindow();
    const int refreshes = ++Data().amountByDay;
    AnalyticEvents::SendEventrefrashFlashShop(refreshes);
    FillWindow();
    MiniGameMaster::ForceSave();
}

void ShopFlashSaleController::AtRefreshWatched(bool success) {
    if (!success) return AdsErrorWindow::TryShow();
    Refresh();
}

void ShopFlashSaleController::FillWindow() {
    if (Data().SelectedItemsKey.empty()) SelectGIkey();
    if (windowUnit) windowUnit->SetValues(nodeBoxes, Countdown());
}

void ShopFlashSaleController::AtBuy(const Ref<ShopLotOperator>& lot) {
    const auto& box = lot.As<FlashSaleLotOperator>()->Box();
    if (!box) return;
    ShopUtils::ReportItemBuy(box->Key().ToString(), box->CurrencyType(), box->Price());
}

// A listing.

void FlashSaleLotOperator::SetBox(const std::shared_ptr<ShopFlashSale::NodeBox>& box) {
    m_Box = box;
    lot->SetIcon(IconProvider::GetGISprite(box->Key()));
    lot->SetName(box->Key().LocalizedName());
    lot->SetLevel(box->Key().id);
    ValidateView();
}

void FlashSaleLotOperator::ValidateView() {
    const bool soldOut = m_Box->SoldOut();
    lot->SetBuyButtonActive(!soldOut);
    lot->SetPrice(PurchaseCurrency(), Price());
    lot->SetTitleActive(true);
    lot->SetTitle(soldOut ? Localize("shop/out_of_stock") : LocalizeFormat("shop/left", m_Box->Data().Amount));
    lot->SetInfoCallback({this, [this] { CollectionMaster::ShowWindow(m_Box->Key()); }});
}

void FlashSaleLotOperator::AtBuyClick() {
    m_Tapped = m_Box;
    ShopLotOperator::AtBuyClick();
}

void FlashSaleLotOperator::BuyCallback() {
    const auto sale = ShopFlashSaleController::Instance();
    const auto box = std::exchange(m_Tapped, nullptr);
    // A new set may have come while the advertisement played: what left the sale is not granted.
    m_Granted = nullptr;
    if (!sale || !sale->IsOnSale(box) || box->SoldOut()) return;
    m_Granted = box;
    AnalyticEvents::SendEventShopPurchase(box->CurrencyType(), box->Price(), "ShopBox", box->Key().ToString());
    --box->Data().Amount;
    Pocket::AddItemToQueue(box->GiData(), PlayType::story);
    ShopUtils::CreateFlyTween(lot->IconRenderer()->GetNode(), Pocket::AnchorPosition(), false);
    if (box == m_Box) ValidateView();
    MiniGameMaster::ForceSave();
}

void FlashSaleLotOperator::AtBoughtByAds() {
    const auto granted = std::exchange(m_Granted, nullptr);
    if (const auto sale = ShopFlashSaleController::Instance(); sale && granted) sale->AtBoughtByAds(*granted);
}

} // namespace qb

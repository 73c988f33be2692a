#include "shop/daily/shop_daily_controller.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/localization.hpp"
#include "economy/collection/collection_controller.hpp"
#include "engine/core/clock.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/time/time_master.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/sound/sound_controller.hpp"
#include "shop/daily/shop_coin_ads_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/lots/shop_utils.hpp"

namespace qb {

REGISTER(ShopDaily::ModuleData);
REGISTER(ShopWindowUnitDaily);
REGISTER(ShopDailyController, Stage{PhaseM2, 120}, Stage{PhaseC2, 130});
REGISTER(DailyLotOperator, SceneBeanController{.nameBySceneObject = true});

namespace {

constexpr std::string_view kFreeListing = "PigBank1";
constexpr float kDay = 86'400;

ShopDaily::NodeData NewNode(const ShopDaily::NodeConfig& config, int row) {
    return {.ID = row, .PurchasesLeft = config.amount, .Currentday = RefDateTime(Clock::LocalNow().Date())};
}

} // namespace

// Boxes.

void ShopDaily::NodeBox::ResetPurchases() const {
    NodeData& data = Data();
    data.PurchasesLeft = Config().amount;
    data.Currentday = RefDateTime(Clock::LocalNow().Date());
    data.DailyRestores = 0;
}

bool ShopDaily::NodeBox::IsFreeListing() const {
    return Config().item && Config().item->key.ToString() == kFreeListing;
}

// The section.

void ShopWindowUnitDaily::Start() {
    for (const auto& lot : lots) {
        if (!lot) continue;
        lot->OnBuy.Subscribe(this, [this](const Ref<ShopLotOperator>& bought) {
            if (const auto ladder = ShopCoinAdsController::Instance()) ladder->SetDailyItems();
            OnBuy(bought);
        });
        lot->OnNotEnoughToBuy.Subscribe(this, [this](const Ref<ShopLotOperator>& lot) { OnNotEnoughToBuy(lot); });
    }
}

void ShopWindowUnitDaily::OnDestroy() { Follow(nullptr); }

void ShopWindowUnitDaily::SetValues(const std::vector<std::shared_ptr<ShopDaily::NodeBox>>* boxes,
                                    const std::shared_ptr<TweenTimer>& countdown) {
    if (!boxes) {
        Log::Error("List<NodeBox> is null at ShopWindowUnitDaily.SetValues");
    } else {
        if (boxes->size() < lots.size()) Log::Error("List less than lots at ShopWindowUnitDaily.SetValues");
        for (std::size_t i = 0; i < lots.size(); ++i) {
            if (!lots[i]) continue;
            lots[i]->GetNode().SetActive(i < boxes->size());
            if (i < boxes->size()) lots[i]->SetBox((*boxes)[i]);
        }
    }
    Follow(countdown);
    if (const auto ladder = ShopCoinAdsController::Instance()) ladder->SetDailyItems();
}

void ShopWindowUnitDaily::ShowNothing() {
    for (const auto& lot : lots)
        if (lot) lot->GetNode().SetActive(false);
    Follow(nullptr);
    if (timerLabel) timerLabel->GetNode().SetActive(false);
    if (const auto ladder = ShopCoinAdsController::Instance()) ladder->SetDailyItems();
}

void ShopWindowUnitDaily::UpdateWindowUnit() {
    if (const auto ladder = ShopCoinAdsController::Instance()) ladder->SetDailyItems();
}

void ShopWindowUnitDaily::Follow(const std::shared_ptr<TweenTimer>& countdown) {
    if (FollowCountdown(countdown, timerLabel) && timerLabel) timerLabel->GetNode().SetActive(true);
}

// The module.

std::shared_ptr<BaseData> ShopDailyController::CreateNewData() {
    auto record = std::make_shared<ModuleData>();
    const auto rows = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Daily);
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
    nodeBoxes = PairByPosition<NodeBox>(config->Nodes, Data(), NewNode);
    ValidateDay();
    StartCountdown();
}

void ShopDailyController::ValidateDay() {
    ModuleData& record = Data();
    if (record.PeriodTimer && !TimeMaster::IsNewDay(record.PeriodTimer->StartTime())) return;
    record.PeriodTimer = TimeMaster::GetRefTimer(kDay, TimeMaster::StartOfDay());
    for (const auto& box : nodeBoxes) box->ResetPurchases();
}

void ShopDailyController::AtPeriodEnd() {
    for (const auto& box : nodeBoxes) box->ResetPurchases();
    AdvancePeriod();
    if (Started()) FillWindow();
    OnGotNotify();
}

void ShopDailyController::AtInit() {
    if (windowUnit) windowUnit->OnBuy.Subscribe(this, &ShopDailyController::AtBuy);
}

void ShopDailyController::FillWindow() {
    if (!windowUnit) return;
    if (!config) return windowUnit->ShowNothing();
    windowUnit->SetValues(&nodeBoxes, Countdown());
}

std::optional<bool> ShopDailyController::IsFreeListingSoldOut() const {
    const auto free =
        std::ranges::find(nodeBoxes, PurchaseCurrency::Free, [](const auto& box) { return box->Config().currency; });
    if (free == nodeBoxes.end()) return std::nullopt;
    return (*free)->Data().OutOfStock();
}

int ShopDailyController::RestoreEnergyPrice() const {
    if (!config) return 0;
    if (nodeBoxes.size() < 2) return config->BasePrice;
    const auto restores = static_cast<float>(nodeBoxes[1]->Data().DailyRestores);
    const float price =
        std::pow(static_cast<float>(config->PriceMul), restores) * static_cast<float>(config->BasePrice);
    return RoundToInt(price);
}

void ShopDailyController::AtBuy(const Ref<ShopLotOperator>& lot) {
    const auto& row = lot.As<DailyLotOperator>()->Box()->Config();
    ShopUtils::ReportItemBuy(row.item->key.ToString(), row.currency, row.price);
}

// A listing.

void DailyLotOperator::SetBox(const std::shared_ptr<ShopDaily::NodeBox>& box) {
    m_Box = box;
    lot->SetIcon(IconProvider::GetGISprite(box->Config().item->key));
    lot->SetName(box->Config().item->key.LocalizedName());
    ValidateView();
}

float DailyLotOperator::Price() const {
    if (m_Box->IsFreeListing()) return static_cast<float>(m_Box->Config().price);
    const auto daily = ShopDailyController::Instance();
    return daily ? static_cast<float>(daily->RestoreEnergyPrice()) : 0;
}

void DailyLotOperator::ValidateView() {
    const bool soldOut = m_Box->Data().OutOfStock();
    lot->SetBuyButtonActive(!soldOut);
    lot->SetTitleActive(soldOut);
    if (soldOut) lot->SetTitle(Localize("shop/out_of_stock"));
    lot->SetInfoCallback({this, [this] { CollectionMaster::ShowWindow(m_Box->Config().item->key); }});
    lot->SetPrice(PurchaseCurrency(), Price());
}

void DailyLotOperator::BuyCallback() {
    const auto& row = m_Box->Config();
    if (m_Box->IsFreeListing()) {
        --m_Box->Data().PurchasesLeft;
        AnalyticEvents::SendEventDailyReward();
    } else {
        ++m_Box->Data().DailyRestores;
        ++m_Box->Data().TotalRestores;
        AnalyticEvents::SendEventShopPurchase(row.currency, row.price, "ShopDaily", row.item->key.ToString());
    }
    ValidateView();
    Pocket::AddItemToQueue(row.item, PlayType::story);
    ShopUtils::CreateFlyTween(lot->IconRenderer()->GetNode(), Pocket::AnchorPosition(), false);
    MiniGameMaster::ForceSave();
}

} // namespace qb

#include "shop/flash/shop_flash_controller.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/localization.hpp"
#include "economy/collection/collection_controller.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/time/time_master.hpp"
#include "framework/util/weights.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/sound/sound_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/lots/shop_utils.hpp"

namespace qb {

// No stage: no scene starts it.
REGISTER(ShopWindowUnitFlash);
REGISTER(ShopFlashController);
REGISTER(FlashLotOperator, SceneBeanController{.nameBySceneObject = true});

// The section.

void ShopWindowUnitFlash::Start() { PassOn(lots); }

void ShopWindowUnitFlash::OnDisable() { Follow(nullptr); }

void ShopWindowUnitFlash::SetValues(const std::vector<std::shared_ptr<ShopFlash::NodeBox>>& boxes,
                                    const std::shared_ptr<TweenTimer>& countdown) {
    BindViews<FlashLotOperator, std::shared_ptr<ShopFlash::NodeBox>>(
        lots, boxes, "The flash section",
        [](const Ref<FlashLotOperator>& lot, const std::shared_ptr<ShopFlash::NodeBox>& box) { lot->SetBox(box); });
    Follow(countdown);
}

void ShopWindowUnitFlash::Follow(const std::shared_ptr<TweenTimer>& countdown) {
    FollowCountdown(countdown, timerLabel);
}

// The module.

std::shared_ptr<BaseData> ShopFlashController::CreateNewData() {
    auto record = std::make_shared<ModuleData>();
    const auto rows = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Flash);
    if (!rows) return record;
    record->PeriodTimer = TodaysPeriod(rows->Period);
    // The nodes and the first pool come when the record arrives, as for a record that the sheet has outgrown.
    return record;
}

void ShopFlashController::AtDataLoaded() {
    config = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Flash);
    nodeBoxes.clear();
    selectedBoxes.clear();
    StopCountdown();
    if (!config) return;
    ModuleData& record = Data();
    // Paired by position, as the daily module does: rows that the record lacks get a node with full stock.
    nodeBoxes = PairByPosition<NodeBox>(config->Nodes, record, [](const ShopFlash::NodeConfig& row, int index) {
        return ShopFlash::NodeData{index, row.amount, 0};
    });
    if (!record.PeriodTimer) record.PeriodTimer = TodaysPeriod(config->Period);
    // A saved pool that names a row no longer there is drawn anew.
    if (record.SelectedItemsID.empty() || !SetSelectedBoxes(record.SelectedItemsID)) DrawPool();
    ValidateDay();
    StartCountdown();
}

void ShopFlashController::ValidateDay() {
    ModuleData& record = Data();
    if (!TimeMaster::IsNewDay(record.PeriodTimer->StartTime())) return;
    record.PeriodTimer = TimeMaster::GetRefTimer(config->Period, TimeMaster::StartOfDay());
    ResetAll();
    DrawPool();
}

std::vector<int> ShopFlashController::SelectRandomNodesID() const {
    std::vector<ShopFlash::NodeConfig> rows;
    for (const auto& box : nodeBoxes) rows.push_back(box->Config());
    std::vector<int> ids;
    while (static_cast<int>(ids.size()) < poolSize && !rows.empty()) {
        const std::size_t index = &Weights::BaseSerch(rows) - rows.data();
        ids.push_back(rows[index].id);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return ids;
}

bool ShopFlashController::SetSelectedBoxes(const std::vector<int>& ids) {
    selectedBoxes.clear();
    for (const int id : ids) {
        if (id < 1 || id > static_cast<int>(nodeBoxes.size())) {
            selectedBoxes.clear();
            return false;
        }
        selectedBoxes.push_back(nodeBoxes[id - 1]);
    }
    Data().SelectedItemsID = ids;
    return true;
}

void ShopFlashController::DrawPool() { SetSelectedBoxes(SelectRandomNodesID()); }

void ShopFlashController::ResetAll() {
    for (const auto& box : nodeBoxes) box->ResetPurchases();
}

void ShopFlashController::AtPeriodEnd() {
    ResetAll();
    DrawPool();
    AdvancePeriod();
    OnGotNotify();
}

void ShopFlashController::AtInit() {
    if (windowUnit) windowUnit->OnBuy.Subscribe(this, &ShopFlashController::AtBuy);
}

void ShopFlashController::FillWindow() {
    if (windowUnit && Countdown()) windowUnit->SetValues(selectedBoxes, Countdown());
}

void ShopFlashController::AtBuy(const Ref<ShopLotOperator>& lot) {
    const auto& row = lot.As<FlashLotOperator>()->Box()->Config();
    ShopUtils::ReportItemBuy(row.item->key.ToString(), row.currency, row.price);
}

// A listing.

void FlashLotOperator::SetBox(const std::shared_ptr<ShopFlash::NodeBox>& box) {
    m_Box = box;
    lot->SetIcon(IconProvider::GetGISprite(box->Config().item->key));
    lot->SetName(box->Config().item->key.LocalizedName());
    lot->SetLevel(box->Config().item->key.id);
    ValidateView();
}

void FlashLotOperator::ValidateView() {
    const bool soldOut = m_Box->SoldOut();
    lot->SetBuyButtonActive(!soldOut);
    lot->SetPrice(PurchaseCurrency(), Price());
    lot->SetTitleActive(true);
    lot->SetTitle(soldOut ? Localize("shop/out_of_stock") : LocalizeFormat("shop/left", m_Box->Data().Amount));
    lot->SetInfoCallback({this, [this] { CollectionMaster::ShowWindow(m_Box->Config().item->key); }});
}

void FlashLotOperator::BuyCallback() {
    const auto& row = m_Box->Config();
    AnalyticEvents::SendEventShopPurchase(row.currency, ToInt(row.price), "ShopDaily", row.item->key.ToString());
    --m_Box->Data().Amount;
    ++m_Box->Data().TotalPurchases;
    ValidateView();
    Pocket::AddItemToQueue(row.item, PlayType::story);
    ShopUtils::CreateFlyTween(lot->IconRenderer()->GetNode(), Pocket::AnchorPosition(), false);
    MiniGameMaster::ForceSave();
}

} // namespace qb

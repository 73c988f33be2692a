#include "shop/boxes/shop_boxes_controller.hpp"

#include "board/field/icon_provider.hpp"
#include "board/model/gi_config_provider.hpp"
#include "economy/collection/collection_controller.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/sound/sound_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/lots/shop_utils.hpp"

namespace qb {

REGISTER(ShopBoxes::ModuleData);
REGISTER(ShopWindowBoxesUnit);
REGISTER(ShopBoxesController, Stage{PhaseM2, 250}, Stage{PhaseC2, 120});
REGISTER(BoxLotOperator, SceneBeanController{.nameBySceneObject = true});

int ShopBoxes::NodeBox::Price() const {
    const auto price = static_cast<std::int64_t>(m_Config.startPrice) +
                       static_cast<std::int64_t>(m_Data.PurchasesCount) * m_Config.priceDelta;
    return static_cast<int>(std::clamp<std::int64_t>(price, INT_MIN, INT_MAX));
}

void ShopWindowBoxesUnit::Start() { PassOn(lots); }

ShopWindowBoxesUnit& ShopWindowBoxesUnit::SetValues(const std::vector<std::shared_ptr<ShopBoxes::NodeBox>>& boxes) {
    BindViews<BoxLotOperator, std::shared_ptr<ShopBoxes::NodeBox>>(
        lots, boxes, "The boxes' section",
        [](const Ref<BoxLotOperator>& lot, const std::shared_ptr<ShopBoxes::NodeBox>& box) { lot->SetBox(box); });
    return *this;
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
    if (!config) return;
    auto& entries = Data().Nodes;
    AddEntriesForNewRows(config->Nodes, entries, NewEntry);
    for (std::size_t i = 0; i < config->Nodes.size(); ++i)
        nodeBoxes.push_back(std::make_shared<NodeBox>(config->Nodes[i], entries[i]));
}

void ShopBoxesController::AtInit() {
    if (windowUnit) windowUnit->OnBuy.Subscribe(this, &ShopBoxesController::AtBuy);
}

void ShopBoxesController::FillWindow() {
    if (windowUnit) windowUnit->SetValues(nodeBoxes);
}

void ShopBoxesController::AtBuy(const Ref<ShopLotOperator>& lot) {
    const auto& box = *lot.As<BoxLotOperator>()->Box();
    ShopUtils::ReportItemBuy(box.Config().item->key.ToString(), lot->PurchaseCurrency(), box.Price());
}

namespace {

/// What tapping the chest gives, each item once, in the order of its list.
std::vector<std::shared_ptr<Sprite>> ContentsOf(const GIKey& chest) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    const auto config = GIConfigProvider::GetConfig(chest);
    const auto producer = config ? config->GetModule<ModuleConfigs::ClickSpawn>() : nullptr;
    if (!producer) return sprites;
    std::vector<GIKey> seen;
    for (const auto& drop : producer->spawnPool) {
        if (std::ranges::find(seen, drop.value->key) != seen.end()) continue;
        seen.push_back(drop.value->key);
        sprites.push_back(IconProvider::GetGISprite(drop.value->key));
    }
    return sprites;
}

} // namespace

void BoxLotOperator::SetBox(const std::shared_ptr<ShopBoxes::NodeBox>& box) {
    m_Box = box;
    const GIKey& key = box->Config().item->key;
    lot->SetTitleActive(false);
    lot->SetIcon(IconProvider::GetGISprite(key));
    lot->SetName(key.LocalizedName());
    lot->SetContents(ContentsOf(key));
    ValidateView();
}

void BoxLotOperator::ValidateView() {
    lot->SetPrice(PurchaseCurrency(), Price());
    lot->SetInfoCallback({this, [this] { CollectionMaster::ShowWindow(m_Box->Config().item->key); }});
}

void BoxLotOperator::BuyCallback() {
    const auto& item = m_Box->Config().item;
    AnalyticEvents::SendEventShopPurchase(PurchaseCurrency(), m_Box->Price(), "ShopBox", item->key.ToString());
    ++m_Box->Data().PurchasesCount;
    ValidateView();
    Pocket::AddItemToQueue(item, PlayType::story);
    ShopUtils::CreateFlyTween(lot->IconRenderer()->GetNode(), Pocket::AnchorPosition(), false);
    MiniGameMaster::ForceSave();
}

} // namespace qb

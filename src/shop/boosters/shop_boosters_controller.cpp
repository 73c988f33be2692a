#include "shop/boosters/shop_boosters_controller.hpp"

#include "board/field/icon_provider.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "mechanics/item_info/game_item_info_controller.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/sound/sound_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/lots/shop_utils.hpp"

namespace qb {

REGISTER(ShowWindowBoostersUnit);
REGISTER(ShopBoostersController, Stage{PhaseM2, 80}, Stage{PhaseC2, 380});
REGISTER(BoostersLotOperator, SceneBeanController{.nameBySceneObject = true});

ShowWindowBoostersUnit& ShowWindowBoostersUnit::SetValues(const std::vector<ShopBoosters::NodeConfig>& nodes) {
    BindViews<BoostersLotOperator, ShopBoosters::NodeConfig>(
        lots, nodes, "The boosters' section",
        [this](const Ref<BoostersLotOperator>& lot, const ShopBoosters::NodeConfig& node) {
            lot->SetBox(node);
            if (!m_Forwarded.insert(&*lot).second) return;
            lot->OnNotEnoughToBuy.Subscribe(this, [this](const Ref<ShopLotOperator>& lot) { OnNotEnoughToBuy(lot); });
        });
    return *this;
}

void ShopBoostersController::AtInit() { config = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Boosters); }

void ShopBoostersController::FillWindow() {
    try {
        Require(windowUnit, "the boosters' section").SetValues(Require(config, "the boosters' table").Nodes);
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
        Log::Error("I dont know what shit just happened, please report steps to developers");
    }
}

void BoostersLotOperator::SetBox(const ShopBoosters::NodeConfig& node) {
    nodeConfig = node;
    lot->SetTitleActive(false);
    lot->SetIcon(IconProvider::GetGISprite(node.Item->key));
    lot->SetName(node.Item->key.LocalizedName());
    lot->SetPrice(PurchaseCurrency::Hard, Price());
    lot->SetInfoCallback({this, [this] {
                              GameItemInfoController::Instance()->ShowInfoWindow(InfoRequestSource::Shop,
                                                                                 nodeConfig.Item->key);
                          }});
}

void BoostersLotOperator::BuyCallback() {
    Pocket::AddItemToQueue(nodeConfig.Item, PlayType::story);
    ShopUtils::CreateFlyTween(lot->IconRenderer()->GetNode(), Pocket::AnchorPosition(), false);
    AnalyticEvents::SendEventGetBooster(nodeConfig.Item->key.ToString(), nodeConfig.Price);
    MiniGameMaster::ForceSave();
}

} // namespace qb

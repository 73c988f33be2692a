/*
 * Turns the rows of the boosters table into listings and hands them to the window section. AtInit
 * has to run before FillWindow, which shows the list built there. A purchase leaves the listings
 * unchanged and goes only to analytics.
 */
#include "shop/boosters/shop_boosters_controller.hpp"

#include "services/analytics/analytic_events.hpp"
#include "shop/hub/shop_controller.hpp"

namespace qb {

REGISTER(ShopBoostersController, Stage{PhaseM2, 80}, Stage{PhaseC2, 380});

void ShopBoosters::NodeBox::CountPurchase() {
    AnalyticEvents::SendEventGetBooster(m_Config.Item->key.ToString(), m_Config.Price);
}

void ShopBoostersController::AtInit() {
    config = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Boosters);
    // Cleared before the check, so that a repeated init without the table keeps no old listings.
    nodeBoxes.clear();
    if (!config) return;
    for (const auto& row : config->Nodes) nodeBoxes.push_back(std::make_shared<ShopBoosters::NodeBox>(row));
}

void ShopBoostersController::FillWindow() {
    if (!windowUnit) return;
    // The hub has told of a sheet without the table.
    if (!config) return windowUnit->ShowNothing();
    windowUnit->Show(nodeBoxes);
}

} // namespace qb

/*
 * Chooses how to explain an item: boosters go to the scene's booster info window, others to the
 * route window. Init must run first, as it loads the routes and readies that window.
 * EmptyContainer and ShowWindow both look routes up through GetListFindMe, so an unlisted item is
 * an empty list to both.
 */
#include "economy/find_me/find_me_controller.hpp"

#include "board/model/gi_config_provider.hpp"
#include "board/model/item_info.hpp"
#include "economy/find_me/find_me_config.hpp"
#include "economy/find_me/find_me_window.hpp"
#include "framework/injection/markers.hpp"

namespace qb {

REGISTER(FindMeController, Stage{PhaseM2, 380}, Stage{PhaseC2, 590}, SceneBeanController{});

bool FindMeController::IsBooster(const GIConfig& config) {
    return config.HasModule<ModuleConfigs::Tesla>() || config.HasModule<ModuleConfigs::WatchSpeedUp>();
}

FindMeRoutes FindMeController::GetListFindMe(const GIKey& key) const {
    const auto found = m_Config.dict.find(key);
    return found != m_Config.dict.end() ? found->second : FindMeRoutes{};
}

bool FindMeController::EmptyContainer(const GIKey& key) const {
    const FindMeRoutes routes = GetListFindMe(key);
    // front() needs a non-empty list, so the order of the tests matters.
    return routes.empty() || routes.front().findMeNodes.empty();
}

void FindMeController::ShowWindow(const GIKey& key, const Ref<GameItem>& gameItem) const {
    if (IsBooster(*GIConfigProvider::RequireConfig(key))) {
        // The first controller of the Booster type takes the request, and the search ends there.
        for (const auto& info : World::FindAll<IGameItemInfoController>(Search::All)) {
            if (info->InfoType() == InfoWindowType::Booster) return info->ShowWindow(key, gameItem);
        }
        return Log::Error("the scene has no booster info window for {}", key);
    }
    const FindMeRoutes routes = GetListFindMe(key);
    if (routes.empty()) return Log::Error("findMeConfigs is null");
    window->Set(routes).Show();
}

void FindMeController::Init() {
    // Without the sheet m_Config stays empty, and every lookup returns no routes.
    if (const auto config = FindMeParser::GetFindMeConfig()) m_Config = std::move(*config);
    window->Init();
}

} // namespace qb

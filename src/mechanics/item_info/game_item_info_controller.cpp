/*
 * Picks the info window that explains an item and opens it. The configuration turns a key and a
 * request source into a window type, and the first linked controller of that type shows the item.
 * LinkControllers has to run before a request, since ShowInfoWindow throws when its list holds no
 * match.
 */
#include "mechanics/item_info/game_item_info_controller.hpp"

#include "board/model/gi_config_provider.hpp"

namespace qb {

REGISTER(GameItemInfoController, Stage{PhaseM2, 60}, Stage{PhaseC2, 110});

InfoWindowType ItemInfoTypeConfig::GetWindowType(const GIKey& key, InfoRequestSource source) const {
    for (const ItemInfoWindowOverride& entry : itemOverrides) {
        if (entry.source == source && entry.key == key) return entry.windowType;
    }
    const GIConfigPtr config = GIConfigProvider::RequireConfig(key);
    for (const auto& module : config->modules) {
        // The item's modules form the outer loop, so where two entries match, the earlier module
        // decides and not the earlier entry.
        for (const ModuleInfoWindowOverride& entry : typeOverrides) {
            if (entry.source == source && entry.type == module->ModuleType()) return entry.windowType;
        }
    }
    return InfoWindowType::Normal;
}

void GameItemInfoController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_InfoControllers = WithRole<IGameItemInfoController>(controllers);
}

void GameItemInfoController::ShowInfoWindow(InfoRequestSource source, const GIKey& key,
                                            const Ref<GameItem>& item) const {
    const InfoWindowType type = Require(config, "the info windows' configuration").GetWindowType(key, source);
    for (const auto& controller : m_InfoControllers) {
        if (controller->InfoType() == type) return controller->ShowWindow(key, item);
    }
    throw Error("the scene has no {} info window for {}", EnumName(type), key);
}

} // namespace qb

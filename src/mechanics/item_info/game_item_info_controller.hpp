#pragma once

#include "board/model/item_info.hpp"
#include "board/model/module_types.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

/// Says which items are explained in another window than the collection.
struct ItemInfoTypeConfig {
    struct ItemInfoWindowOverride {
        GIKey key;
        InfoWindowType windowType = InfoWindowType::Normal;
        InfoRequestSource source = InfoRequestSource::Field;

        DESCRIBE(ItemInfoWindowOverride, (), key, windowType, source)
    };
    struct ModuleInfoWindowOverride {
        GIModuleType type = GIModuleType::Merge;
        InfoWindowType windowType = InfoWindowType::Normal;
        InfoRequestSource source = InfoRequestSource::Field;

        DESCRIBE(ModuleInfoWindowOverride, (), type, windowType, source)
    };

    /// An item's own override comes before those of its modules. Without the first, an unknown key throws.
    InfoWindowType GetWindowType(const GIKey& key, InfoRequestSource source) const;

    std::vector<ItemInfoWindowOverride> itemOverrides;
    std::vector<ModuleInfoWindowOverride> typeOverrides;

    DESCRIBE(ItemInfoTypeConfig, (), itemOverrides, typeOverrides)
};

/// The one way to open an item's info window, in the room scene and on the board.
class GameItemInfoController : public Controller<GameItemInfoController>,
                               public IMasterController,
                               public IItemInfoWindows {
public:
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;

    void ShowInfoWindow(InfoRequestSource source, const GIKey& key, const Ref<GameItem>& item = {}) const override;

private:
    std::shared_ptr<ItemInfoTypeConfig> config;
    std::vector<Ref<IGameItemInfoController>> m_InfoControllers;

    DESCRIBE(GameItemInfoController, (), config)
};

} // namespace qb

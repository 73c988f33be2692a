/*
 * Decides from an item's config alone whether its type may stand on a tile. The enum needs its
 * qb:: prefix here, because the function of the same name hides it.
 */
#include "mechanics/special_spawn/validator_special_logic.hpp"

#include "board/model/gi_config_provider.hpp"
#include "mechanics/transformation/transformation_module.hpp"

namespace qb {

bool ValidatorSpecialLogic::SpecialTileLogic(qb::SpecialTileLogic tile, const GIKey& key) {
    const GIConfigPtr config = GIConfigProvider::RequireConfig(key);
    // Food and garbage are settled here, before the modules are looked at: food with a Chest
    // module may still enter a freezer.
    if (const auto transformation = config->GetModule<ModuleConfigs::Transformation>()) {
        const TypeTransformation type = transformation->typeTransformation;
        if (type == TypeTransformation::Food) return tile != qb::SpecialTileLogic::Trashcan;
        if (type == TypeTransformation::Garbage) return tile != qb::SpecialTileLogic::Freezer;
    }
    const bool fearsFrost = config->HasModule(GIModuleType::Chest) || config->HasModule(GIModuleType::Tesla) ||
                            config->HasModule(GIModuleType::TakeOver);
    return !fearsFrost || tile != qb::SpecialTileLogic::Freezer;
}

} // namespace qb

#pragma once

#include <memory>
#include <vector>

#include "engine/core/describe.hpp"

namespace qb {

// clang-format off
/// The kinds of behaviour that an item is made of. Each has its balance (ModuleConfigs), its saved state (ModuleDatas)
/// and, on a live item, a box that joins the two (GIBox); the Items sheet reads it by the kind that its folder defines
/// (`ItemModule`). The numbers are saved.
enum class GIModuleType {
    Merge, AutoSpawn, ClickSpawn, Sell, Collect, AutoUpgrade, Chest, Bubble, Special, Locked,
    Tesla, Joker, Rewind, TakeOver, Splitter, Doubler, Ads, Transformation, SpeedUp, BlockInteraction,
};
DESCRIBE_ENUM(GIModuleType,
    Merge, AutoSpawn, ClickSpawn, Sell, Collect, AutoUpgrade, Chest, Bubble, Special, Locked,
    Tesla, Joker, Rewind, TakeOver, Splitter, Doubler, Ads, Transformation, SpeedUp, BlockInteraction)
// clang-format on

/// What becomes of a producer or a booster that has run out.
enum class GIDestroyType { None, Transform, Destroy, ManyTransform };
DESCRIBE_ENUM(GIDestroyType, None, Transform, Destroy, ManyTransform)

enum class CollectableType { Currency, SpeedUp };

enum class TypeTransformation { None, Food, Garbage };
DESCRIBE_ENUM(TypeTransformation, None, Food, Garbage)

/// The colour of a mark on an item: green for story orders, orange for daily ones, the others for recipes.
enum class TypeTask { Green, Blue, Purple, Orange };
DESCRIBE_ENUM(TypeTask, Green, Blue, Purple, Orange)

/// The modules of an item or of its type. A look-up gives the first match, or null.
template <class Module>
struct ModuleList {
    std::vector<std::shared_ptr<Module>> modules;

    std::shared_ptr<Module> GetModule(GIModuleType type) const {
        for (const auto& module : modules) {
            if (module->ModuleType() == type) return module;
        }
        return nullptr;
    }
    template <class T>
    auto GetModule() const {
        using Found = std::conditional_t<std::is_const_v<Module>, const T, T>;
        return std::static_pointer_cast<Found>(GetModule(T::kType));
    }

    bool HasModule(GIModuleType type) const { return GetModule(type) != nullptr; }
    template <class T>
    bool HasModule() const {
        return HasModule(T::kType);
    }
};

} // namespace qb

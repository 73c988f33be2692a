#pragma once

#include "board/model/module_configs.hpp"
#include "board/model/module_datas.hpp"

namespace qb {

namespace ModuleConfigs {

/// A building. Its recipes are in sheets of their own.
struct TakeOver : Of<GIModuleType::TakeOver> {
    /// The colour of its frame and of the marks on its ingredients.
    TypeTask type = TypeTask::Blue;
};

} // namespace ModuleConfigs

namespace ModuleDatas {

struct TakeOver : Of<TakeOver, GIModuleType::TakeOver> {
    DataRecipe recipeInfo;
    bool canSpawn = false;

    /// Whether there is a recipe and it wants nothing more.
    bool CanSpawn() const;
    std::shared_ptr<Base> Copy() const override;

    DESCRIBE(TakeOver, (Base), recipeInfo, canSpawn)
};

} // namespace ModuleDatas
} // namespace qb

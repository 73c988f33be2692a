/*
 * Declares a config and a record without fields: IsMergable only asks whether an item's config has
 * the module.
 */
#pragma once

#include "board/model/module_configs.hpp"
#include "board/model/module_datas.hpp"

namespace qb {

namespace ModuleConfigs {

struct Doubler : Of<GIModuleType::Doubler> {};

} // namespace ModuleConfigs

namespace ModuleDatas {

struct Doubler : Of<Doubler, GIModuleType::Doubler> {
    DESCRIBE(Doubler, (Base))
};

} // namespace ModuleDatas
} // namespace qb

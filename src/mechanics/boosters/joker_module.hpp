/*
 * Declares a config and a record without fields: an item counts as a joker by having the module.
 */
#pragma once

#include "board/model/module_configs.hpp"
#include "board/model/module_datas.hpp"

namespace qb {

namespace ModuleConfigs {

struct Joker : Of<GIModuleType::Joker> {};

} // namespace ModuleConfigs

namespace ModuleDatas {

struct Joker : Of<Joker, GIModuleType::Joker> {
    DESCRIBE(Joker, (Base))
};

} // namespace ModuleDatas
} // namespace qb

/*
 * Splits the sale module into settings shared through the item's config and a data type that adds
 * no fields.
 */
#pragma once

#include "board/model/module_configs.hpp"
#include "board/model/module_datas.hpp"

namespace qb {

namespace ModuleConfigs {

struct Sell : Of<GIModuleType::Sell> {
    int price = 0;
    bool cantBeSoldAtHighLevel = false;
};

} // namespace ModuleConfigs

namespace ModuleDatas {

struct Sell : Of<Sell, GIModuleType::Sell> {
    DESCRIBE(Sell, (Base))
};

} // namespace ModuleDatas
} // namespace qb

/*
 * Declares the splitter's config, which has no values of its own, and its data, which holds the
 * charges.
 */
#pragma once

#include "board/model/module_configs.hpp"
#include "board/model/module_datas.hpp"

namespace qb {

namespace ModuleConfigs {

struct Splitter : Of<GIModuleType::Splitter> {};

} // namespace ModuleConfigs

namespace ModuleDatas {

struct Splitter : Of<Splitter, GIModuleType::Splitter> {
    int currentCount = 1;

    DESCRIBE(Splitter, (Base), currentCount)
};

} // namespace ModuleDatas
} // namespace qb

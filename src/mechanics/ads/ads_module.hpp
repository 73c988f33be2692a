#pragma once

#include "board/model/module_configs.hpp"
#include "board/model/module_datas.hpp"

namespace qb {

namespace ModuleConfigs {

/// Made at run time, for a box that an advertisement can help.
struct Ads : Of<GIModuleType::Ads> {
    Ref<IModuleAds> moduleAds;
};

} // namespace ModuleConfigs

namespace ModuleDatas {

struct Ads : Of<Ads, GIModuleType::Ads> {
    DESCRIBE(Ads, (Base))
};

} // namespace ModuleDatas
} // namespace qb

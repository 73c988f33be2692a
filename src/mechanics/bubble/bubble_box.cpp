/*
 * Decides which actions a bubble lets through and whether its price still allows an advertisement.
 */
#include "mechanics/bubble/bubble_box.hpp"

#include "content/resources/balance_master.hpp"

namespace qb::GIBox {

ModuleFilter Bubble::ActionsFilter() const {
    ModuleFilter filter{FilterType::White, {GIModuleType::Ads}};
    if (Data().openPrice != 0) filter.list.push_back(GIModuleType::Bubble);
    return filter;
}

bool Bubble::AnableAds() const {
    // The limit is inclusive: at 50, a price of 50 passes.
    return Data().openPrice <= BalanceMaster::GetConstantsConfig()->GetInt("max_cost_ads_bubble", 50);
}

} // namespace qb::GIBox

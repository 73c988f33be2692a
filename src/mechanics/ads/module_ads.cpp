/*
 * Keeps a mechanic's daily advertisement count and puts advertisement boxes on items. ValidateDay
 * restarts the count and rereads the allowance only on a new day, so within one day maxValueAds
 * stays as it was first read.
 */
#include "mechanics/ads/module_ads.hpp"

#include "board/field/game_item.hpp"
#include "content/localization/localization.hpp"
#include "content/resources/balance_master.hpp"
#include "mechanics/ads/ads_module.hpp"

namespace qb {

std::string IHaveAdsLogic::GetLabelText() const { return Localize("info_action/open"); }

void DailyAdsData::ValidateDay(std::string_view maxValueKey) {
    if (TimeMaster::IsNewDay(todayDate)) ResetDay(maxValueKey);
}

void DailyAdsData::ResetDay(std::string_view maxValueKey) {
    todayDate = TimeMaster::StartOfDay();
    currentValueAdsViewed = 0;
    maxValueAds = BalanceMaster::GetConstantsConfig()->GetInt(maxValueKey);
}

bool IsAdsSwitchOn(std::string_view statusKey) { return BalanceMaster::GetConstantsConfig()->GetInt(statusKey) == 1; }

void AddAdsModule(const Ref<GameItem>& item, const Ref<IModuleAds>& host) {
    // The config is made anew for each call because it carries that call's host.
    const auto config = std::make_shared<ModuleConfigs::Ads>();
    config->moduleAds = host;
    item->AddBox(std::make_shared<GIBox::Ads>(std::make_shared<ModuleDatas::Ads>(), config));
}

} // namespace qb

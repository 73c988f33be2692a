#include "content/resources/constant_ranges.hpp"

#include <algorithm>

namespace qb::ConstantRanges {
namespace {

using Kind = ConstantRange::Kind;
using Ranges::kAbove0;
using Ranges::kAtLeast0;
using Ranges::kShare;
using Ranges::kSwitch;

// A new key of either sheet is declared here with its range, or the content check names it.
constexpr ConstantRange kRanges[] = {
    // The constants: a new player, the rooms and the orders that open features.
    {"StartSoft"},
    {"StartHard"},
    {"room_complete_energy"},
    {"room_complete_crystal"},
    {"ExpAfterTask"},
    {"DailyAfterTask"},
    {"BubbleStartSpawnAfterTaskOnFirstRoom"},
    {"RateUsTask"},
    {"FirstNotificationAfterTask"},
    {"RepeatNotificationAfterTask", Kind::Whole, kAbove0},
    // Energy: a most of 0, a period of 0 or a step of 0 would stop the refill.
    {"MaxEnergy", Kind::Whole, kAbove0},
    {"EnergyRechargeTime", Kind::Fraction, kAbove0},
    {"EnergyRechargeAmount", Kind::Whole, kAbove0},
    {"EnergyForHardPriceBase"},
    {"EnergyForHardPriceMul"},
    {"EnergyForHardAddValue"},
    {"EnergyChestBase"},
    {"EnergyChestMul"},
    // Advertisements.
    {"CountAdsPerDay"},
    {"AllowAds", Kind::Whole, kSwitch},
    {"EnergyAddAds"},
    {"EnergyAddAdsFirst"},
    {"AdsInterstitialTaps"},
    {"AdsInterstitialFirstLaunchFromTask"},
    {"AdsInterstitialCooldown", Kind::Fraction},
    {"status_bubble_ads", Kind::Whole, kSwitch},
    {"status_locked_ads", Kind::Whole, kSwitch},
    {"status_open_chest_ads", Kind::Whole, kSwitch},
    {"status_recharging_spawner_ads", Kind::Whole, kSwitch},
    {"status_recharging_booster_ads", Kind::Whole, kSwitch},
    {"status_coin_ads", Kind::Whole, kSwitch},
    {"status_buying_item_ads", Kind::Whole, kSwitch},
    {"status_reset_market_ads", Kind::Whole, kSwitch},
    {"max_value_ads_bubble"},
    {"max_value_ads_chest"},
    {"max_value_ads_clickspawn"},
    {"max_value_ads_locked"},
    {"max_cost_ads_bubble"},
    // The items' mechanics.
    {"timeSkipChest", Kind::Fraction},
    {"bubble_inc_chance_value", Kind::Fraction, kShare},
    {"bubble_inc_period", Kind::Whole, kAbove0},
    {"FirstRoomSpeedUp", Kind::Fraction},
    {"SecondRoomSpeedUp", Kind::Fraction},
    {"ThirdRoomSpeedUp", Kind::Fraction},
    {"NotImportantClickSpawn", Kind::Text},
    {"ClickSpawnRestoreVersion"},
    // The shop, the festivals and the dailies.
    {"FlashSalePeriod", Kind::Whole, kAbove0},
    {"CountEvents"},
    {"StartEventsAfterTasksSum"},
    {"TimeToWaitingLoadEventBundle"},
    {"BattlePassXpMultiplier", Kind::Fraction},
    {"DailyPeriod", Kind::Whole, kAbove0},
    {"GetDailyReward"},
    {"ReplaceDailyLight"},
    {"ReplaceDailyMedium"},
    {"ReplaceDailyHard"},

    // The flags: saves and the server.
    {"GeneralSave", Kind::Whole, kSwitch},
    {"GeneralLoad", Kind::Whole, kSwitch},
    {"ServerSave", Kind::Whole, kSwitch},
    {"ServerLoad", Kind::Whole, kSwitch},
    {"ServerSaveCountdown", Kind::Whole, kAbove0},
    {"BundleLoaderTimeout", Kind::Whole, kAbove0},
    {"BundleLoaderMaxTries"},
    {"WebManagerTimeout", Kind::Whole, kAbove0},
    // With no try allowed, a request fails at once.
    {"WebManagerMaxTries"},
    // Advertisements and the bug report.
    {"AllowEnergyAds", Kind::Whole, kSwitch},
    {"AdsInterstitialEnabled", Kind::Whole, kSwitch},
    {"InterEventOn", Kind::Whole, kSwitch},
    {"MaxSdkLoadingDelay", Kind::Fraction},
    {"BugReportTimeOut"},
    // Features.
    {"SaveParentCount", Kind::Flag},
    {"RestoreClickSpawnMethod"},
    {"SpeedUpClickSpawnPriceIsConst", Kind::Whole, kSwitch},
    {"EventsManager"},
    {"SelectEventType"},
    {"IsDailyBonusAvailable", Kind::Flag},
    {"ReplaceDailyAds", Kind::Flag},
    {"AmountTasksHoliday"},
    // Below 1, no pack is offered.
    {"CountActualNotEnouthOffers", Kind::Whole, Range::Any()},
    {"ShowAllSmartInapps", Kind::Whole, kSwitch},
    {"HideAllSmartInapps", Kind::Whole, kSwitch},
    {"CurrentHoliday", Kind::Text},
    {"DateStartHoliday", Kind::Text},
    // Its reader takes any text: hours beyond what seconds hold are the longest holiday, below 0 none.
    {"DurationHoliday", Kind::Text},
};

} // namespace

std::span<const ConstantRange> All() { return kRanges; }

const ConstantRange* Find(std::string_view key) {
    const auto found = std::ranges::find(kRanges, key, &ConstantRange::key);
    return found == std::end(kRanges) ? nullptr : &*found;
}

} // namespace qb::ConstantRanges

#include "content/resources/balance_master.hpp"

#include "board/sheets/default_field_parser.hpp"
#include "board/sheets/game_items_table_parser.hpp"
#include "content/bundles/bundles.hpp"
#include "content/resources/kestrune_resource_manager.hpp"
#include "economy/find_me/find_me_config.hpp"
#include "economy/levels/levels_config.hpp"
#include "liveops/battle_pass/battle_pass_config.hpp"
#include "liveops/daily/daily_chest_config.hpp"
#include "liveops/dailybonus/daily_bonus_config.hpp"
#include "liveops/events/event_properties.hpp"
#include "liveops/holidays/milestone_config.hpp"
#include "mechanics/special_tiles/tile_special_mechanics_controller.hpp"
#include "mechanics/take_over/take_over_recipe_config.hpp"
#include "shop/sheet/shop_parser.hpp"
#include "shop/sheet/smart_inapps_config_parser.hpp"

namespace qb::BalanceMaster {
namespace {

using GameDataSource::Place;

constexpr std::string_view kConstantsSheet = "QB Balance - Const";
constexpr std::string_view kFlagsSheet = "QB Balance - Flags";
constexpr std::string_view DEFAULT_FIELD_CSV = "QB Balance - DefaultField";
constexpr std::string_view ITEMS_CSV = "QB Balance - Items";
constexpr std::string_view LEVELS_CSV = "QB Balance - Levels";
constexpr std::string_view SHOP_CSV = "QB Balance - Shop";

struct Registry {
    std::shared_ptr<GameConstantsConfig> gameConstants;
    std::shared_ptr<GameConstantsConfig> gameFlags;
    /// What `gameFlags` was parsed from: the flags are asked for often, and change only with their sheet.
    std::shared_ptr<TextAsset> flagsSheet;
    Place activePlace = Place::Auto;
};
RunState<Registry> g_Registry;

GameConstantsConfig ParseConstants(std::string_view text) { return GameConstantsConfig(text); }

/// Every event bundle brings its pass, so a missing one is an error; the sheet read is logged whole.
std::shared_ptr<EventBattlePassConfigs> ParsePassLevels(const std::shared_ptr<TextAsset>& sheet) {
    if (!sheet) {
        Log::Error("Buttle pass text config is null");
        return nullptr;
    }
    Log::Info("Buttle pass config >>> {}", sheet->text);
    return ParseSheet(sheet, BattlePassParser::ParseConfig);
}

} // namespace

ConstantsSheet GetConstantsConfig() {
    auto& constants = g_Registry->gameConstants;
    if (!constants) constants = ParseSheet(ActiveSheet(kConstantsSheet), ParseConstants);
    return {constants, kConstantsSheet};
}

ConstantsSheet GetFlagsConfig() {
    const auto sheet = KestruneResourceManager::GetFlagsTextAsset(kFlagsSheet, ActivePlace());
    if (sheet != g_Registry->flagsSheet) {
        g_Registry->gameFlags = ParseSheet(sheet, ParseConstants);
        g_Registry->flagsSheet = sheet;
    }
    return {g_Registry->gameFlags, kFlagsSheet};
}

void UseGoogleCSV() { g_Registry->activePlace = Place::GoogleCSV; }

Place ActivePlace() { return g_Registry->activePlace; }

std::shared_ptr<TextAsset> ActiveSheet(std::string_view fileName) {
    return KestruneResourceManager::GetBalanceTextAsset(Bundles::kBalance, fileName, ActivePlace());
}

std::shared_ptr<TextAsset> GetCSV(std::string_view fileName) {
    return KestruneResourceManager::GetBalanceTextAsset(Bundles::kBalance, fileName);
}

std::shared_ptr<TextAsset> EventSheet(std::string_view bundleName, std::string_view fileName) {
    return KestruneResourceManager::GetEventTextAsset(bundleName, fileName);
}

std::shared_ptr<TextAsset> HolidaySheet(Holidays holiday, std::string_view fileName) {
    return KestruneResourceManager::GetHolidaysTextAsset(holiday, fileName);
}

// Items and boards.

std::shared_ptr<GIBigConfig> GetGameItemsConfig() {
    return ParseSheet(ActiveSheet(ITEMS_CSV), [](std::string_view text) {
        return GameItemsTableParser::ParseCSV(text, Require(BubbleList(), "the bubble list"));
    });
}

std::shared_ptr<BubbleListConfig> BubbleList() {
    return ParseSheet(ActiveSheet("QB Balance - BubbleList"), BubbleListConfig::ParceBubbleList);
}

std::shared_ptr<GIDataList> GetDefaultFieldConfig() {
    return ParseSheet(ActiveSheet(DEFAULT_FIELD_CSV), DefaultFieldParser::ParseCSV);
}

std::shared_ptr<GIDataList> GetDefaultFieldEventConfig(std::string_view eventName) {
    const std::string name = fmt::format("{} ({})", DEFAULT_FIELD_CSV, eventName);
    return ParseSheet(EventSheet(eventName, name), DefaultFieldParser::ParseCSV);
}

std::shared_ptr<GIDataList> GetDefaultFieldHolidayConfig(Holidays holiday) {
    return ParseSheet(HolidaySheet(holiday, DEFAULT_FIELD_CSV), DefaultFieldParser::ParseCSV);
}

// Levels and the collection.

std::shared_ptr<FindMeBigConfig> GetFindMeConfig() {
    return ParseSheet(ActiveSheet("QB Balance - FindMe"), FindMeParser::ParseFindMeBigConfig);
}

std::shared_ptr<LevelsBigConfig> GetLevelsConfig() {
    return ParseSheet(ActiveSheet(LEVELS_CSV), LevelsBigConfig::ParseCSV);
}

// Take-overs and special tiles.

std::shared_ptr<TakeOverRecipeConfig> GetTakeOverConfig() {
    return ParseSheet(ActiveSheet("QB Balance - TakeOverRecipe"), [](std::string_view text) {
        return TakeOverRecipeConfig::ParseCSVRecipe(text, Require(GetTakeOverIDConfig(), "the buildings' recipe ids"));
    });
}

std::shared_ptr<TakeOverIDConfig> GetTakeOverIDConfig() {
    return ParseSheet(ActiveSheet("QB Balance - TakeOverID"), TakeOverIDConfig::ParceCSVID);
}

std::shared_ptr<SpecialTiles> GetSpecialTilesEvent(std::string_view bundleName) {
    return ParseSheet(EventSheet(bundleName, "QB Balance - FieldSpecialTilesEvent2"), SpecialTiles::ParseCSV);
}

// The shop.

std::shared_ptr<ShopBigConfig> GetShopConfig() { return ParseSheet(ActiveSheet(SHOP_CSV), ShopParser::ParseForSale); }

std::shared_ptr<ShopBigConfig> GetEventShopConfig(std::string_view bundleName) {
    Log::Info("Event >> Тяну StandartShopEvent config");
    return ParseSheet(EventSheet(bundleName, SHOP_CSV), ShopParser::ParseForSale);
}

std::shared_ptr<ShopBigConfig> GetHolidayShopConfig(Holidays holiday) {
    return ParseSheet(HolidaySheet(holiday, SHOP_CSV), ShopParser::ParseForSale);
}

// Daily features.

std::shared_ptr<DailyIDConfig> GetDailyCohortIDConfig() {
    return ParseSheet(ActiveSheet("QB Balance - DailyChestCahort"), DailyChestCSVParser::ParceCSVID);
}

std::shared_ptr<DailyCohortCompositionConfig> GetDailyCohortCompositionConfig() {
    return ParseSheet(ActiveSheet("QB Balance - CohortComposition"), DailyChestCSVParser::ParseCSVCohort);
}

std::shared_ptr<DailyBonus::DailyBonusConfig> GetDailyBonusConfig() {
    constexpr std::string_view kSheet = "QB Balance - DailyReward";
    const auto sheet = GetCSV(kSheet);
    if (!sheet) Log::Error("can't find textAsset for {}", kSheet);
    return ParseSheet(sheet, [](std::string_view text) { return DailyBonus::DailyBonusParser().Parse(text); });
}

// Events and holidays.

std::shared_ptr<std::vector<EventPropertyConfig>> GetEventPropertiesConfigs() {
    Log::Info("Event >> Тяну EventProperty config");
    return ParseSheet(GetCSV("QB Balance - EventProperties"), EventPropertiesParser::ParseConfig);
}

std::shared_ptr<EventBattlePassConfigs> GetBattlePassConfig(EventNumber number) {
    Log::Info("Event >> Тяну BattlePass config");
    return ParsePassLevels(EventSheet(EnumName(number), "QB Balance - BattlePass"));
}

std::shared_ptr<EventBattlePassConfigs> GetBattlePassShortConfig(EventNumber number) {
    Log::Info("Event >> Тяну BattlePassShort config");
    return ParsePassLevels(EventSheet(EnumName(number), "QB Balance - BattlePassShort"));
}

std::shared_ptr<std::vector<std::shared_ptr<ShopSmartIapps::NodeConfig>>> GetEventSmartInappNodes(EventNumber number) {
    return ParseSheet(EventSheet(EnumName(number), "QB Balance - EventSmartInapp"), [](std::string_view text) {
        auto offers = SmartInappsConfigParser().ParseNodes(text);
        for (const UnknownItem& row : ListingItems::LeaveOutUnknown(offers, "offers", ListingItems::ExistsInGame)) {
            Log::Error("The festival's {} sell {}, which is no item: that offer is left out", row.table, row.key);
        }
        return offers;
    });
}

std::shared_ptr<std::vector<MilestoneConfig>> GetHolidayMileStone(Holidays holiday) {
    return ParseSheet(HolidaySheet(holiday, "QB Balance - MileStone"), ParseMilestoneConfig);
}

} // namespace qb::BalanceMaster

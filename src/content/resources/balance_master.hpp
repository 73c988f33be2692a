#pragma once

#include "content/resources/event_number.hpp"
#include "content/resources/game_constants_config.hpp"
#include "content/resources/game_data_source.hpp"
#include "content/resources/holidays.hpp"
#include "content/resources/text_asset.hpp"

namespace qb {

namespace DailyBonus {
class DailyBonusConfig;
}

struct BubbleListConfig;
struct DailyCohortCompositionConfig;
struct DailyIDConfig;
class EventBattlePassConfigs;
struct EventPropertyConfig;
struct FindMeBigConfig;
struct GIBigConfig;
struct GIData;
struct LevelsBigConfig;
struct MilestoneConfig;
class ShopBigConfig;
namespace ShopSmartIapps {
struct NodeConfig;
}
struct SpecialTiles;
struct TakeOverIDConfig;
struct TakeOverRecipeConfig;

using GIDataList = std::vector<std::shared_ptr<GIData>>;

/// The constants or the flags. It tests false while its sheet is missing; following it then throws, naming the sheet.
class ConstantsSheet {
public:
    ConstantsSheet(std::shared_ptr<const GameConstantsConfig> table, std::string_view name)
        : m_Table(std::move(table)), m_Name(name) {}

    explicit operator bool() const { return m_Table != nullptr; }
    const GameConstantsConfig& operator*() const { return Require(m_Table, m_Name); }
    const GameConstantsConfig* operator->() const { return &**this; }

private:
    std::shared_ptr<const GameConstantsConfig> m_Table;
    std::string_view m_Name;
};

/// The registry of balance sheets: one getter for each, which gives null when the sheet is missing and throws when it
/// is broken. Apart from the constants and the flags, every call parses anew and the caller keeps the result.
namespace BalanceMaster {

/// Kept for the run from its first successful read.
ConstantsSheet GetConstantsConfig();
/// Always that of the "flags" bundle which is open now.
ConstantsSheet GetFlagsConfig();

/// From now on the general sheets come from the files that the developer has downloaded.
void UseGoogleCSV();
GameDataSource::Place ActivePlace();

// Sheets as text, by whole name. A typed getter is `return ParseSheet(ActiveSheet("QB Balance - Items"), Parser);`.
/// From the "balance" bundle, or the developer's file.
std::shared_ptr<TextAsset> ActiveSheet(std::string_view fileName);
/// Always from the "balance" bundle.
std::shared_ptr<TextAsset> GetCSV(std::string_view fileName);
std::shared_ptr<TextAsset> EventSheet(std::string_view bundleName, std::string_view fileName);
std::shared_ptr<TextAsset> HolidaySheet(Holidays holiday, std::string_view fileName);

// Items and boards.
/// Throws without the bubble list, which is part of every merge.
std::shared_ptr<GIBigConfig> GetGameItemsConfig();
std::shared_ptr<BubbleListConfig> BubbleList();
std::shared_ptr<GIDataList> GetDefaultFieldConfig();
std::shared_ptr<GIDataList> GetDefaultFieldEventConfig(std::string_view eventName);
std::shared_ptr<GIDataList> GetDefaultFieldHolidayConfig(Holidays holiday);

// Levels and the collection.
std::shared_ptr<FindMeBigConfig> GetFindMeConfig();
std::shared_ptr<LevelsBigConfig> GetLevelsConfig();

// Take-overs and special tiles.
/// Throws without the sheet of ids.
std::shared_ptr<TakeOverRecipeConfig> GetTakeOverConfig();
std::shared_ptr<TakeOverIDConfig> GetTakeOverIDConfig();
std::shared_ptr<SpecialTiles> GetSpecialTilesEvent(std::string_view bundleName);

// The shop, whose sheet an event's or a holiday's bundle may also carry.
std::shared_ptr<ShopBigConfig> GetShopConfig();
std::shared_ptr<ShopBigConfig> GetEventShopConfig(std::string_view bundleName);
std::shared_ptr<ShopBigConfig> GetHolidayShopConfig(Holidays holiday);

// Daily features.
std::shared_ptr<DailyIDConfig> GetDailyCohortIDConfig();
std::shared_ptr<DailyCohortCompositionConfig> GetDailyCohortCompositionConfig();
/// The login bonus's cohorts, always from the "balance" bundle; a missing sheet is an error.
std::shared_ptr<DailyBonus::DailyBonusConfig> GetDailyBonusConfig();

// Events and holidays.
std::shared_ptr<std::vector<EventPropertyConfig>> GetEventPropertiesConfigs();
/// An event's level sheets, from its own bundle: the long pass and the short one.
std::shared_ptr<EventBattlePassConfigs> GetBattlePassConfig(EventNumber number);
std::shared_ptr<EventBattlePassConfigs> GetBattlePassShortConfig(EventNumber number);
/// An event's own offers, from its bundle; null when it has none.
std::shared_ptr<std::vector<std::shared_ptr<ShopSmartIapps::NodeConfig>>> GetEventSmartInappNodes(EventNumber number);
std::shared_ptr<std::vector<MilestoneConfig>> GetHolidayMileStone(Holidays holiday);

} // namespace BalanceMaster
} // namespace qb

#pragma once

#include "content/resources/event_number.hpp"
#include "content/resources/game_constants_config.hpp"
#include "content/resources/game_data_source.hpp"
#include "content/resources/holidays.hpp"
#include "content/resources/sheets.hpp"
#include "content/resources/text_asset.hpp"

namespace qb {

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

/// Where the balance sheets come from. The constants and the flags are read here; every other sheet is a feature's
/// `Sheet`, read by the feature's own getter (`LevelsBigConfig::Load`), which gives null when the sheet is missing and
/// throws when it is broken, and parses anew at every call, so the caller keeps the result.
namespace BalanceMaster {

/// Kept for the run from its first successful read.
ConstantsSheet GetConstantsConfig();
/// Always that of the "flags" bundle which is open now.
ConstantsSheet GetFlagsConfig();

/// From now on the general sheets come from the files that the developer has downloaded.
void UseGoogleCSV();
GameDataSource::Place ActivePlace();

// Sheets as text, by whole name; a feature reads its own through `Read` and its kin below.
/// From the "balance" bundle, or the developer's file.
std::shared_ptr<TextAsset> ActiveSheet(std::string_view fileName);
/// The other sheets that a reader needs, from where `ActiveSheet` takes them.
SheetOf ActiveSheets();
/// Always from the "balance" bundle.
std::shared_ptr<TextAsset> GetCSV(std::string_view fileName);
std::shared_ptr<TextAsset> EventSheet(std::string_view bundleName, std::string_view fileName);
std::shared_ptr<TextAsset> HolidaySheet(Holidays holiday, std::string_view fileName);

/// A feature's sheet, from where `ActiveSheet` takes it.
template <class Parsed>
auto Read(const Sheet<Parsed>& sheet) {
    return sheet.Read(ActiveSheet(sheet.FileName()), ActiveSheets());
}
/// A feature's sheet from a festival's bundle, under `fileName` where that is more than the sheet's name.
template <class Parsed>
auto ReadEvent(const Sheet<Parsed>& sheet, std::string_view bundleName, std::string_view fileName = {}) {
    return sheet.Read(EventSheet(bundleName, fileName.empty() ? sheet.FileName() : fileName), ActiveSheets());
}
/// From a holiday's bundle, where its name ends in the holiday's: "QB Balance - MileStone(xmas)".
template <class Parsed>
auto ReadHoliday(const Sheet<Parsed>& sheet, Holidays holiday) {
    return sheet.Read(HolidaySheet(holiday, sheet.FileName()), ActiveSheets());
}

} // namespace BalanceMaster
} // namespace qb

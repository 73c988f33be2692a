#include "board/sheets/default_field_parser.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb::DefaultFieldParser {

GIDataList ParseCSV(std::string_view csv) {
    // Spreadsheets leave a byte order mark after this word.
    constexpr std::string_view kFreeCell = "Empty\uFEFF";

    const CSVTable table = CSVMaster::ParseCSV(csv, TableLayout::WithColumnNames());
    GIDataList items;
    int y = table.RowsCount();
    for (const TableRow& row : table.Rows()) {
        --y;
        for (int x = 0; x < table.Width(); ++x) {
            const std::string column = std::to_string(x + 1);
            const auto text = row.GetValue<std::string>(column);
            if (text == kFreeCell) continue;
            const auto item = row.Named(column, [&] { return ParsingExtentions::ParseGIData(text); });
            item->coordinates = {x, y};
            if (!item->Empty()) items.push_back(item);
        }
    }
    return items;
}

namespace {

// A festival's board is "DefaultField (event0)" in its bundle, a holiday's "DefaultField" in its own. A row is a row of
// the board.
const Sheet<GIDataList> kFieldSheet("DefaultField*", OnItsOwn(ParseCSV), SheetRows::MayRepeat);

} // namespace

std::shared_ptr<GIDataList> GetDefaultFieldConfig() { return BalanceMaster::Read(kFieldSheet); }

std::shared_ptr<GIDataList> GetDefaultFieldEventConfig(std::string_view eventName) {
    return BalanceMaster::ReadEvent(kFieldSheet, eventName, fmt::format("{} ({})", kFieldSheet.FileName(), eventName));
}

std::shared_ptr<GIDataList> GetDefaultFieldHolidayConfig(Holidays holiday) {
    return BalanceMaster::ReadHoliday(kFieldSheet, holiday);
}

} // namespace qb::DefaultFieldParser

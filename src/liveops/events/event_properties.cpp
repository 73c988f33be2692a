/*
 * Turns the balance sheet of event properties into one config per row and hands out the parsed
 * sheet. A row is read in two steps because they fail differently: what ParseNumbers throws ends
 * the whole parse, while a failure in ParseRow costs only that row.
 */
#include "liveops/events/event_properties.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb {
namespace {

/// The numbers first: one out of its range is no row to leave out, but a fault of the sheet.
EventPropertyConfig ParseNumbers(const TableRow& row) {
    return {
        .requiredLevel = row.Number<int>("RequiredLevel", Ranges::kAtLeast0, 0),
        .requiredTask = row.Number<int>("RequiredTask", Ranges::kAtLeast0, 0),
        .rewardDelta = row.Number<int>("RewardDelta", Ranges::kAtLeast0, 0),
    };
}

// Completes a copy of the already parsed numbers, so a throw here leaves nothing half filled in
// the list.
EventPropertyConfig ParseRow(const TableRow& row, EventPropertyConfig config) {
    config.number = row.GetValue<EventNumber>("ID", EventNumber::event0);
    config.regularReward = TableRowExtentions::ParseGIData(row, "RegularReward");
    return config;
}

} // namespace

std::vector<EventPropertyConfig> EventPropertiesParser::ParseConfig(std::string_view csv) {
    const CSVTable table = CSVMaster::ParseCSV(csv);
    std::vector<EventPropertyConfig> configs;
    FirstRows festivals;
    for (int index = 0; index < table.RowsCount(); ++index) {
        const TableRow& row = table.GetRow(index);
        // Stands before the try, so that a bad number is not swallowed by the catch and logged as
        // one skipped row.
        const EventPropertyConfig numbers = ParseNumbers(row);
        try {
            // Every row is kept; one of a festival already met is named.
            configs.push_back(ParseRow(row, numbers));
            festivals.Name(row, std::string(EnumName(configs.back().number)));
        } catch (const std::exception&) {
            Log::Info("Can't parse row (index [{}])", index);
        }
    }
    return configs;
}

namespace {

const Sheet<std::vector<EventPropertyConfig>> kPropertiesSheet("EventProperties",
                                                               OnItsOwn(EventPropertiesParser::ParseConfig));

} // namespace

// One sheet object supplies both the file name and the parser, so the text fetched is the text
// this parser expects.
std::shared_ptr<std::vector<EventPropertyConfig>> EventPropertiesParser::GetEventPropertiesConfigs() {
    Log::Info("Event >> Тяну EventProperty config");
    return kPropertiesSheet.Read(BalanceMaster::GetCSV(kPropertiesSheet.FileName()), BalanceMaster::ActiveSheets());
}

} // namespace qb

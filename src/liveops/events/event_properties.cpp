#include "liveops/events/event_properties.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb {
namespace {

EventPropertyConfig ParseRow(const TableRow& row) {
    return {
        .number = row.GetValue<EventNumber>("ID", EventNumber::event0),
        .requiredLevel = row.GetValue<int>("RequiredLevel", 0),
        .requiredTask = row.GetValue<int>("RequiredTask", 0),
        .regularReward = ParsingExtentions::ParseGIData(row.GetValue<std::string>("RegularReward")),
        .rewardDelta = row.GetValue<int>("RewardDelta", 0),
    };
}

} // namespace

std::vector<EventPropertyConfig> EventPropertiesParser::ParseConfig(std::string_view csv) {
    const CSVTable table = CSVMaster::ParseCSV(csv);
    std::vector<EventPropertyConfig> configs;
    for (int index = 0; index < table.RowsCount(); ++index) {
        try {
            configs.push_back(ParseRow(table.GetRow(index)));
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

std::shared_ptr<std::vector<EventPropertyConfig>> EventPropertiesParser::GetEventPropertiesConfigs() {
    Log::Info("Event >> Тяну EventProperty config");
    return kPropertiesSheet.Read(BalanceMaster::GetCSV(kPropertiesSheet.FileName()), BalanceMaster::ActiveSheets());
}

} // namespace qb

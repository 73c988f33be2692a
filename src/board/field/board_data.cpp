/*
 * Replaces and drops the saved item lists, and picks out the free producers in one. A list set
 * here takes the old one's place whole, and the record is marked after the change. A new record
 * gets the story's list alone.
 */
#include "board/field/board_data.hpp"

#include "board/sheets/default_field_parser.hpp"

namespace qb {

REGISTER(GeneralData);

// Reads the saved modules, so it works without a field; two producers of one type give their key
// twice.
std::vector<GIKey> OpenProducersOf(const GIDataList& items) {
    std::vector<GIKey> keys;
    for (const auto& item : items) {
        const bool isProducer = item->HasModule(GIModuleType::ClickSpawn) || item->HasModule(GIModuleType::AutoSpawn);
        const bool isFree = !item->HasModule(GIModuleType::Bubble) && !item->HasModule(GIModuleType::Locked);
        if (isProducer && isFree) keys.push_back(item->key);
    }
    return keys;
}

void GeneralData::SetEventGameItems(const std::string& eventName, GIDataList items) {
    eventDatas[eventName] = std::move(items);
    MarkData();
}

void GeneralData::SetHolidayItem(GIDataList items) {
    holidayDatas = std::move(items);
    MarkData();
}

void GeneralData::RemoveEventData(const std::string& eventName) {
    eventDatas.Erase(eventName);
    MarkData();
}

std::shared_ptr<BaseData> BoardDataController::CreateNewData() {
    const auto record = std::make_shared<GeneralData>();
    record->datas = OrEmptyField(DefaultFieldParser::GetDefaultFieldConfig());
    return record;
}

GIDataList BoardDataController::OrEmptyField(const std::shared_ptr<GIDataList>& defaultField) {
    // The copied list holds shared pointers, so its elements are still the objects of the given
    // list.
    if (defaultField) return *defaultField;
    Log::Error("The default field's sheet is missing, so the board starts empty");
    return {};
}

} // namespace qb

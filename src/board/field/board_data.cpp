#include "board/field/board_data.hpp"

#include "content/resources/balance_master.hpp"

namespace qb {

REGISTER(GeneralData);

std::shared_ptr<BaseData> BoardDataController::CreateNewData() {
    const auto record = std::make_shared<GeneralData>();
    record->datas = OrEmptyField(BalanceMaster::GetDefaultFieldConfig());
    return record;
}

void BoardDataController::RemoveEventData(const std::string& eventName) {
    Data().eventDatas.Erase(eventName);
    Data().MarkData();
}

GIDataList BoardDataController::OrEmptyField(const std::shared_ptr<GIDataList>& defaultField) {
    if (defaultField) return *defaultField;
    Log::Error("The default field's sheet is missing, so the board starts empty");
    return {};
}

} // namespace qb

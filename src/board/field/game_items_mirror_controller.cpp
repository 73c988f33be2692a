/*
 * Answers questions about the saved item lists without live items on a field. Counting and taking
 * pick their list through SelectedList at each call, so they follow the play type of that moment,
 * while the run hooks touch only the holiday list and carry it out of the record and back as a
 * serialized value.
 */
#include "board/field/game_items_mirror_controller.hpp"

#include <algorithm>

#include "board/field/play_type_master.hpp"

namespace qb {

REGISTER(GameItemsMirrorController, Stage{PhaseM2, 130});

namespace {

bool IsFree(const GIData& item) {
    return !item.HasModule(GIModuleType::Bubble) && !item.HasModule(GIModuleType::Locked);
}

} // namespace

Value GameItemsMirrorController::PutRunAside(Holidays /*holiday*/) {
    // Must come before the clear, which empties the list being packed.
    Value part = ToValue(Data().holidayDatas, Format::Binary);
    Data().holidayDatas.clear();
    Data().SetHasChanges(true);
    return part;
}

void GameItemsMirrorController::TakeRunBack(Holidays /*holiday*/, const Value& part) {
    // An empty board is laid out anew from the holiday's default field when it opens.
    Data().holidayDatas = part.IsNull() ? GIDataList{} : FromValue<GIDataList>(part);
    Data().SetHasChanges(true);
}

int GameItemsMirrorController::GetItemsCount(const GIKey& key) const {
    const auto matches = [&](const auto& item) { return item->key == key && IsFree(*item); };
    return static_cast<int>(std::ranges::count_if(SelectedList(), matches));
}

bool GameItemsMirrorController::TryRemoveGameItems(const GIKey& key, int count) {
    if (GetItemsCount(key) < count) return false;
    // The count falls only for items that pass both earlier tests, so it must stay last in the
    // condition. With a count of 2 and three matches, two go and one stays.
    std::erase_if(SelectedList(), [&](const auto& item) { return item->key == key && IsFree(*item) && count-- > 0; });
    return true;
}

std::vector<GIKey> GameItemsMirrorController::FindAllOpendSpawnerOnField() const {
    return OpenProducersOf(Data().datas);
}

GIDataList& GameItemsMirrorController::SelectedList() const {
    return PlayTypeMaster::IsHolidaysType() ? Data().holidayDatas : Data().datas;
}

} // namespace qb

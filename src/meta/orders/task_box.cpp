/*
 * Joins the orders' configs with their saved entries into boxes and tells which orders are open.
 * CreateDataByConfig makes fresh entries in the order of the sheet, and the room constructors
 * later pair the two lists by index. The boxes share the entries with the record, so a change of
 * state made through a box is seen there too.
 */
#include "meta/orders/task_box.hpp"

namespace qb {
namespace {

// Only the sizes are compared, not the keys: two lists of equal length in different orders would
// pair without an error. Configs must therefore keep their order once entries are saved.
template <class Box>
TaskBoxes Pair(const auto& entries, const auto& configs) {
    if (entries.size() != configs.size()) {
        throw Error("Room task data and config size does not match. Probably config was changed in some update");
    }
    TaskBoxes boxes;
    for (std::size_t i = 0; i < configs.size(); ++i) boxes.push_back(std::make_shared<Box>(configs[i], entries[i]));
    return boxes;
}

template <class Entry>
std::vector<std::shared_ptr<Entry>> NewEntries(const auto& configs) {
    std::vector<std::shared_ptr<Entry>> entries;
    for (const auto& config : configs) entries.emplace_back(std::make_shared<Entry>())->Key = config->Key;
    return entries;
}

} // namespace

TaskBox::TaskBox(std::shared_ptr<const TaskConfig> config, std::shared_ptr<TaskData> data)
    : m_Config(std::move(config)), m_Data(std::move(data)) {
    Require(m_Data, "an order's saved entry");
    // Progress starts at 0 whatever the board holds; it has to be filled in before ReadyToComplete
    // means anything.
    for (const ObjectiveInfo& info : m_Config->ObjectivesInfo) Objectives.push_back({info});
}

// Returns a reference into the saved entry, so writing to it changes the record. It holds only
// while the list of looks is not resized.
ObjectInstalled& HolidayTasksBox::Installed(RoomObjectSkin skin) const {
    std::vector<ObjectInstalled>& looks = HolidayData()->objectInstalleds;
    const auto found = std::ranges::find(looks, skin, &ObjectInstalled::RoomObjectSkin);
    if (found == looks.end()) throw Error("the order {} has no look {}", Config().Name, static_cast<int>(skin));
    return *found;
}

RoomTasksBox::RoomTasksBox(const RoomTasksData& data, const TasksRoomConfig& config)
    : RoomTasksBox(config.RoomID, Pair<TaskBox>(data.Tasks, config.Tasks)) {}

// Pairing with HolidayTasksBox is what makes the static casts to the holiday's config and data
// valid.
RoomTasksHolidayBox::RoomTasksHolidayBox(const RoomTasksHolidayData& data, const TasksHolidayConfig& config)
    : RoomTasksBox(static_cast<int>(config.CurrentHoliday), Pair<HolidayTasksBox>(data.Tasks, config.Tasks)) {}

RoomTasksData RoomTasksBox::CreateDataByConfig(const TasksRoomConfig& config) {
    return {config.RoomID, NewEntries<TaskData>(config.Tasks)};
}

RoomTasksHolidayData RoomTasksHolidayBox::CreateDataByConfig(const TasksHolidayConfig& config) {
    return {config.CurrentHoliday, NewEntries<TaskHolidayData>(config.Tasks)};
}

// Also true for a room with no orders.
bool RoomTasksBox::AllTasksCompleted() const {
    return std::ranges::all_of(m_AllTaskBoxes, [](const auto& box) { return box->Data()->IsCompleted; });
}

// If order 2 requires 1 and order 3 requires 2, then with only 1 delivered the result is order 2
// alone. The order of the sheet is kept.
TaskBoxes RoomTasksBox::GetActiveTasks() const {
    TaskBoxes active;
    std::ranges::copy_if(m_AllTaskBoxes, std::back_inserter(active), [this](const auto& box) {
        return !box->Data()->IsCompleted &&
               std::ranges::all_of(box->Config().RequiredTasks, [this](TaskKey key) { return IsCompleted(key); });
    });
    return active;
}

// A key that no order of this room has counts as not completed, so an order that requires it stays
// closed.
bool RoomTasksBox::IsCompleted(TaskKey key) const {
    return std::ranges::any_of(m_AllTaskBoxes,
                               [key](const auto& box) { return box->Key() == key && box->Data()->IsCompleted; });
}

} // namespace qb

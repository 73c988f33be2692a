/*
 * Keeps lesson progress as a list of named nodes, found by a linear search and created on first
 * request. When a saved record passes through the bridge, an empty one gains a finished node for
 * each configured block, provided that the task data shows a completed order in some room. Nodes
 * are shared pointers, so whoever holds one edits the record itself.
 */
#include "tutorial/tutorial_data.hpp"

#include "framework/save/data_manager.hpp"
#include "meta/orders/tasks_data.hpp"

namespace qb {

REGISTER(TutorialBlockData);
REGISTER(TutorData);
REGISTER(TutorialBrige);

namespace {

bool HasDeliveredStoryOrder() {
    const auto tasks = DataManager::TryGetData<TasksBigData>("Tasks");
    if (!tasks) return false;
    return std::ranges::any_of(tasks->RoomDatas, [](const RoomTasksData& room) { return CountCompleted(room) > 0; });
}

} // namespace

bool TutorData::IsCompleted() const {
    return std::ranges::all_of(Nodes, [](const auto& node) { return node->IsCompleted; });
}

std::shared_ptr<TutorialBlockData> TutorData::GetBlock(std::string_view name) const {
    const auto found = std::ranges::find_if(Nodes, [&](const auto& node) { return node->Block == name; });
    return found == Nodes.end() ? nullptr : *found;
}

std::shared_ptr<TutorialBlockData> TutorData::Bind(std::string_view name) {
    if (auto node = GetBlock(name)) return node;
    auto node = std::make_shared<TutorialBlockData>();
    node->Block = name;
    Nodes.push_back(node);
    return node;
}

std::shared_ptr<BaseData> TutorialBrige::Brige(std::shared_ptr<BaseData> data) {
    auto record = std::dynamic_pointer_cast<TutorData>(data);
    // The cast gives null for null data or another type, and such data is handed back untouched. A
    // record with even one node also stays as it is, so real progress is never overwritten.
    if (!record || !record->Nodes.empty() || !HasDeliveredStoryOrder()) return data;
    for (const std::string& block : blocks) {
        const auto node = record->Bind(block);
        node->IsStarted = true;
        node->IsCompleted = true;
    }
    return record;
}

} // namespace qb

/*
 * Answers questions about the active orders from a list taken out of the current room box, and
 * feeds the collection and the notice on the orders button from it. SetRoomBox has to come before
 * RefreshActiveTasks, and the notice goes by the progress that the boxes hold at that moment.
 */
#include "meta/orders/tasks_holder.hpp"

#include "economy/collection/collection_controller.hpp"
#include "meta/orders/tasks_window.hpp"

namespace qb {

bool TasksHolder::BlocksClick() const { return window->GetNode().IsActiveSelf(); }

std::shared_ptr<TaskBox> TasksHolder::FindActiveTask(TaskKey key) const {
    const auto found = std::ranges::find(m_ActiveTasks, key, &TaskBox::Key);
    return found == m_ActiveTasks.end() ? nullptr : *found;
}

bool TasksHolder::IsTaskReadyToComplete(TaskKey key) const {
    const auto task = FindActiveTask(key);
    return task && task->ReadyToComplete();
}

bool TasksHolder::HasAnyTaskReadyCompleted() const {
    return std::ranges::any_of(m_ActiveTasks, &TaskBox::ReadyToComplete);
}

std::vector<GIKey> TasksHolder::ActiveTasksRewqardKey() const {
    std::vector<GIKey> keys;
    for (const auto& task : m_ActiveTasks) {
        for (const Objective& objective : task->Objectives) keys.push_back(objective.ItemKey());
    }
    return keys;
}

bool TasksHolder::AddFirstRoom() {
    if (!Data().RoomDatas.empty()) return false;
    const auto config = TasksUtils::GetTasksRoomConfig(0);
    Data().RoomDatas.push_back(RoomTasksBox::CreateDataByConfig(Require(config, "the first room's order sheet")));
    return true;
}

void TasksHolder::SetRoomBox(std::unique_ptr<RoomTasksBox> box) {
    // The list is rebuilt at once, or FindActiveTask would go on answering with orders of the
    // previous room.
    m_ActiveRoomBox = std::move(box);
    RefreshActiveTasks();
}

void TasksHolder::UnlockTaskItems() const {
    // Two orders may ask for the same item: keys A, B, A are passed on as A, B.
    std::vector<GIKey> distinct;
    for (const GIKey& key : ActiveTasksRewqardKey()) {
        if (std::ranges::count(distinct, key) == 0) distinct.push_back(key);
    }
    CollectionMaster::SetOpenInCollection(distinct);
}

void TasksHolder::ValidateCompleteNotify() const {
    completeTaskNotify->SetActive(HasAnyTaskReadyCompleted() || HasReadyDaily());
}

} // namespace qb

/*
 * Keeps the client orders of the saved record in step with the board. Init hands the record to the
 * window, if there is one, and subscribes to item creation and removal; each event recounts the
 * orders, resets the item's mark and refreshes the window. CompleteTask takes an order off the
 * board and out of the record, then saves. Record and popups share the same order objects, so a
 * popup reads new progress without being handed it.
 */
#include "meta/clients/client_task_controller.hpp"

#include "board/field/gi_master.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "meta/clients/client_task_window.hpp"
#include "meta/orders/field_service.hpp"
#include "meta/orders/tasks_controller.hpp"

namespace qb {

using namespace ClientTasks;

REGISTER(ClientTaskController, Stage{PhaseC2, 581}, SceneBeanController{});

std::shared_ptr<BaseData> ClientTaskController::ParseData(const std::string& json) {
    try {
        // The qualified call reaches the inherited parser; without it this override would call
        // itself.
        return DataController::ParseData(json);
    } catch (const std::exception& error) {
        Log::Warning(
            "Error in parse data for ClienTaskController. But I just create new clients and everything "
            "alright. Check message and fi it later: {}",
            error.what());
        return CreateNewData();
    }
}

void ClientTaskController::Init() {
    m_ClientTaskConfigCollector = ClientTasks::Load();
    if (m_ClientTaskWindow) m_ClientTaskWindow->AddClientTasks(Data().m_ClientTasks, this);
    const Ref<GameItemController> field = GIMaster::Field();
    field->OnItemCreated.Subscribe(this, &ClientTaskController::ValidateTasksProgress);
    field->OnItemRemoved.Subscribe(this, &ClientTaskController::ValidateTasksProgress);
    // Comes after the popups are made, since each recount ends by refreshing them with the new
    // readiness.
    ValidateAllItems();
}

void ClientTaskController::AddClientTasks(const std::vector<std::shared_ptr<ClientTask>>& tasks) {
    if (m_ClientTaskWindow) m_ClientTaskWindow->AddClientTasks(tasks, this);
    // The list passed in must not be the record's own vector, as the back inserter would grow the
    // vector being read.
    std::ranges::copy(tasks, std::back_inserter(Data().m_ClientTasks));
    ValidateAllItems();
}

void ClientTaskController::CreateRandomClientTask(int room) {
    if (!m_ClientTaskConfigCollector) return Log::Error("there is no sheet of client orders");
    if (const ClientTaskConfig* config = m_ClientTaskConfigCollector->GetRandomRoomConfig(room)) {
        AddClientTasks({CreateTask(*config)});
    }
}

// A walk over a copy: every removal recounts.
void ClientTaskController::CompleteTask(const std::shared_ptr<ClientTask>& task) {
    Log::Error("task complete");
    auto& tasks = Data().m_ClientTasks;
    // A delivered order is no longer in the record, so a second call for it takes no items and
    // pays nothing.
    if (std::ranges::find(tasks, task) == tasks.end()) return Log::Error("the client order is not in the record");
    task->m_IsCompleted = true;
    const auto objectives = task->m_Objectives;
    for (const auto& objective : objectives) {
        for (int i = 0; i < objective->m_Count; ++i) {
            // Looked up again for each unit, because the last removal changed the board: a count
            // of 2 means two lookups and two removals.
            const GameItemList fitting = FieldService::GetItemsOnField(objective->m_Key);
            if (fitting.empty()) {
                Log::Error("the board has no {} left for a client order", objective->m_Key);
                break;
            }
            GIMaster::Field()->RemoveItem(fitting.front());
        }
    }
    for (const auto& reward : task->m_RewardBlock.m_Rewards) Collect(*reward);
    std::erase(tasks, task);
    // The removals recounted while the order was still in the record, and could mark items for it.
    // With the order gone, this pass clears the marks that nothing else wants.
    ValidateAllItems();
    MiniGameMaster::ForceSave();
}

void ClientTaskController::Collect(const IReward& reward) const {
    if (const auto* item = dynamic_cast<const ItemReward*>(&reward)) {
        return Pocket::AddItemToQueue(item->m_Data, PlayType::story);
    }
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(&reward)) {
        // Coins, whatever the type says.
        if (const auto soft = SoftCurrencyController::Instance()) soft->AddValue(currency->m_Value);
        return;
    }
    Log::Warning("a client reward of the class {} has no collector", ClassName(reward));
}

void ClientTaskController::ValidateAllItems() {
    for (const Ref<GameItem>& item : GIMaster::Field()->AllItems()) ValidateTasksProgress(item);
}

// Orange marks are shared with the daily orders: one that a daily order wants stays on.
void ClientTaskController::ValidateTasksProgress(const Ref<GameItem>& item) {
    const bool marks = !item->IsRemovingNow();
    const Ref<TasksController> orders = TasksController::Instance();
    // Cleared first and set again below if a client order wants the item, so the mark does not
    // outlive its order.
    if (marks && (!orders || !orders->IsItemUsedInDailyTasks(item))) item->SetTasksMark(false, TypeTask::Orange);
    const int count = static_cast<int>(FieldService::GetItemsOnField(item->Key()).size());
    for (const auto& task : Data().m_ClientTasks) {
        for (const auto& objective : task->m_Objectives) {
            if (objective->m_Key != item->Key()) continue;
            objective->m_Progress = count;
            if (marks) item->SetTasksMark(true, TypeTask::Orange);
        }
        // Tests all the objectives, not just those recounted above. An order with no objectives
        // counts as ready.
        task->m_IsReady = std::ranges::all_of(task->m_Objectives, &ClientTasks::Objective::IsCompleted);
    }
    if (m_ClientTaskWindow) m_ClientTaskWindow->UpdateWindow();
}

} // namespace qb

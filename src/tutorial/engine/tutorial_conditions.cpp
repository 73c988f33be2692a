/*
 * Decides when a lesson may begin and when one of its steps is passed over. An activator answers
 * in Init if its condition already holds; if not, it subscribes to an event, whose handler later
 * unsubscribes and calls Signal to set the flag and raise OnConditionCompleted. The skip
 * conditions subscribe to nothing and answer on the spot. Without their controllers the level and
 * order checks answer false, while the producer check answers true when there is no board.
 */
#include "tutorial/engine/tutorial_conditions.hpp"

#include "board/field/gi_master.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/levels/xp_currency_controller.hpp"
#include "mechanics/click_spawn/click_spawn_box.hpp"
#include "meta/orders/complite_room.hpp"
#include "meta/orders/tasks_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace qb {

REGISTER(TutorialBlockActivatorFirstRun);
REGISTER(TutorialBlockActivatorAfterState);
REGISTER(TutorialBlockActivatorRoomCompleted);
REGISTER(XPCondition);
REGISTER(TaskCondition);
REGISTER(ReturnToCoreConditionSkip);
REGISTER(ProducerCannotSpawnCondition);
REGISTER(TaskNotReadyCondition);

namespace {

/// Counts for the life of the process, not of a run.
RunState<int> g_ReturnToCoreChecks;

} // namespace

bool TutorialBlockActivatorAfterState::AllCompleted() const {
    // An empty list gives true, so an activator with no blocks listed holds at Init.
    return std::ranges::all_of(blocksMustBeCompleted,
                               [](const std::string& block) { return TutorialController::IsBlockCompleted(block); });
}

bool TutorialBlockActivatorAfterState::Init() {
    if (!AllCompleted()) {
        if (const auto controller = TutorialController::Instance()) {
            controller->OnBlockCompleted.Subscribe(this, &TutorialBlockActivatorAfterState::AtBlockCompleted);
        }
        return false;
    }
    // Init reports by its return value, so only the flag is set; Signal would also raise
    // OnConditionCompleted.
    SetConditionCompleted(true);
    return true;
}

void TutorialBlockActivatorAfterState::AtBlockCompleted(std::string) {
    // The whole list is tested again after each block: with A and B listed, B ending first changes
    // nothing, and A ending next passes.
    if (!AllCompleted()) return;
    if (const auto controller = TutorialController::Instance()) controller->OnBlockCompleted.UnsubscribeAll(this);
    Signal();
}

bool TutorialBlockActivatorRoomCompleted::IsRoomDone() const {
    return m_SelectRoomController && SelectRoomController::ActiveRoomID() == roomId &&
           m_SelectRoomController->CompliteRoom(roomId);
}

bool TutorialBlockActivatorRoomCompleted::Init() {
    if (IsRoomDone()) {
        SetConditionCompleted(true);
        return true;
    }
    if (const auto window = World::Find<CompliteRoom>()) {
        window->OnClickContinue.Subscribe(this, &TutorialBlockActivatorRoomCompleted::AtContinue);
    }
    return false;
}

void TutorialBlockActivatorRoomCompleted::AtContinue() {
    // The click stands for completion, so IsRoomDone is not asked again and only the room is
    // compared.
    if (SelectRoomController::ActiveRoomID() != roomId) return;
    if (const auto window = World::Find<CompliteRoom>()) window->OnClickContinue.UnsubscribeAll(this);
    Signal();
}

bool XPCondition::CheckSkipTutor() {
    const auto xp = XpCurrencyController::Instance();
    // The comparison is strict: with level 5 the condition fails at player level 5 and holds from
    // 6.
    return xp && xp->HasData() && level < xp->Data().Level;
}

bool TaskCondition::CheckSkipTutor() {
    const auto tasks = TasksController::Instance();
    if (!tasks || !tasks->HasData()) return false;
    const RoomTasksData* room = tasks->Data().GetRoomData(roomNumber);
    // Numbers count from 0: in a room of three orders 0 to 2 pass, while -1 and 3 give false
    // before NeedToskipTutor is asked.
    if (!room || taskNumber < 0 || taskNumber >= static_cast<int>(room->Tasks.size())) return false;
    return tasks->NeedToskipTutor(roomNumber, taskNumber);
}

// Asking has a side effect: instances share the counter, so calls give false at 1, true at 2,
// false at 3.
bool ReturnToCoreConditionSkip::CheckSkipTutor() { return ++*g_ReturnToCoreChecks == 2; }

bool ProducerCannotSpawnCondition::CheckSkipTutor() {
    const auto field = GIMaster::Field();
    if (!field) return true;
    if (field->IsFull()) return true;
    for (const auto& item : field->FindItems(GIKey::Parse(producerKey), true)) {
        if (item->IsLocked() || item->IsBubbled()) continue;
        const auto box = item->GetBox<GIBox::ClickSpawn>();
        if (!box) continue;
        const auto energy = EnergyCurrencyController::Instance();
        return box->Amount() <= 0 || !energy || !energy->CanBuy(box->Config().energyPrice);
    }
    return true;
}

bool TaskNotReadyCondition::CheckSkipTutor() {
    const TasksHolder* orders = TasksController::Instance().Get();
    if (!orders) orders = TasksMirrorController::Instance().Get();
    // An order that is not active gives false here; without this test, being not ready would be
    // enough to skip the step.
    if (!orders || !orders->HasData() || !orders->FindActiveTask(task)) return false;
    return !orders->IsTaskReadyToComplete(task);
}

} // namespace qb

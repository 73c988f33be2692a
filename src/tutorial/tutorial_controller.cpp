/*
 * Starts the lessons that suit the scene, tracks which of them run and answers questions about
 * their saved progress. Init binds lessons to the record before starting any; from then on
 * AddBlock puts a lesson on the active list and Block_OnComplete takes it off. Both pass through
 * SetBlockedTutor, which holds back lessons nested in the active ones and starts those that stand
 * idle. The static questions go through StoredRecord and so need no controller. Clickers compete
 * for a single arrow by their order.
 */
#include "tutorial/tutorial_controller.hpp"

#include "board/field/game_item.hpp"
#include "board/field/play_type_master.hpp"
#include "framework/save/data_manager.hpp"
#include "liveops/events/events_controller.hpp"
#include "meta/orders/tasks_statuses.hpp"
#include "services/testing/testing_flags.hpp"
#include "tutorial/parts/tutorial_arrow_click.hpp"

namespace qb {

REGISTER(TutorialController, Stage{PhaseM2, 40}, Stage{PhaseC2, 40});
REGISTER(BlockSwitchableByEventType);

namespace {

constexpr std::string_view kRecord = "Tutorial";
constexpr std::string_view kSecondTask = "SecondTaskReady";

bool IsSkipped() { return TestingFlags::GetValue("SkipTutor"); }

// Gives lessons the events and order services through one interface, without tying them to the
// controller.
class LinksHolder : public ILinksHolder {
public:
    LinksHolder(Ref<EventsController> events, Ref<ITasksStatuses> tasks)
        : m_Events(std::move(events)), m_Tasks(std::move(tasks)) {}

    Ref<EventsController> GetEventsController() const override { return m_Events; }
    Ref<ITasksStatuses> GetTasksStatuses() const override { return m_Tasks; }

private:
    Ref<EventsController> m_Events;
    Ref<ITasksStatuses> m_Tasks;
};

} // namespace

std::shared_ptr<TutorData> TutorialController::StoredRecord() {
    // A controller with data answers with the record that its own lessons are bound to, so marks
    // made through it reach them. Otherwise the save is asked, and callers must expect null.
    if (const Ref<TutorialController> controller = Instance(); controller && controller->HasData()) {
        return controller->m_Data;
    }
    return DataManager::TryGetData<TutorData>(std::string(kRecord));
}

bool TutorialController::SecondTaskComplite() { return IsBlockCompleted(kSecondTask); }

bool TutorialController::IsBlockCompleted(std::string_view name) {
    const auto record = StoredRecord();
    const auto node = record ? record->GetBlock(name) : nullptr;
    return node && node->IsCompleted;
}

bool TutorialController::IsBlockStarted(std::string_view name) {
    const auto record = StoredRecord();
    const auto node = record ? record->GetBlock(name) : nullptr;
    return node && node->IsStarted;
}

void TutorialController::ClearEventData(std::string_view blockName) {
    // With the switch on, the record is left as it was.
    if (IsSkipped()) return;
    const auto record = StoredRecord();
    if (!record) {
        Log::Error("Tutorial  blockName= null, если прошли тутор - все ок, если нет, обратитесь к программисту");
        return;
    }
    // A lesson that has no node yet gets one, so that it never starts.
    record->Bind(blockName)->IsCompleted = true;
    DataManager::ForceSaveWithWholeSave(*record, std::string(kRecord));
}

// Looks first for this very item among those pointed at, then for its kind among the kinds that
// running lessons use. The first match is enough.
bool TutorialController::KeepsItem(const GameItem& item) const {
    for (const auto& pointer : GetNode().GetComponentsInChildren<ITutorialItemPointer>()) {
        for (const auto& pointed : pointer->PointedItems()) {
            if (pointed.Get() == &item) return true;
        }
    }
    // A step that sends the player elsewhere, as to the orders, keeps what the step after it will use there.
    for (const auto& block : Blocks()) {
        const Ref<TutorialState>& running = block->ActiveState();
        if (block->GetBlockState() != BlockState::InProgress || !running) continue;
        for (const auto& step : block->States()) {
            // With step 3 running, steps 3 and 4 count and step 5 does not.
            if (step != running && step->ID() != running->ID() + 1) continue;
            const std::vector<GIKey> keys = UsedKeys(*step);
            if (std::ranges::find(keys, item.Key()) != keys.end()) return true;
        }
    }
    return false;
}

std::vector<GIKey> TutorialController::UsedKeys(const TutorialState& step) {
    std::vector<GIKey> keys;
    for (const auto& pointer : step.GetNode().GetComponentsInChildren<ITutorialItemPointer>()) {
        // An empty collection means that the pointer names no kind. The result may hold a kind
        // twice, which does no harm to a search.
        if (const GIKey key = pointer->PointedKey(); !key.collection.empty()) keys.push_back(key);
    }
    for (const auto& user : step.GetNode().GetComponentsInChildren<ITutorialItemUser>()) {
        std::ranges::copy(user->UsedKeys(), std::back_inserter(keys));
    }
    return keys;
}

std::vector<Ref<TutorialBlock>> TutorialController::Blocks() const {
    return GetNode().GetComponentsInChildren<TutorialBlock>();
}

void TutorialController::Init() {
    // With the switch on, no lesson is bound or started, and the active list stays as it is.
    if (IsSkipped()) return;
    m_LinksHolder = std::make_shared<LinksHolder>(m_EventsController, m_TasksStatuses);
    activeTutorialBlocks.clear();
    const std::vector<Ref<TutorialBlock>> blocks = SwitchTutorialBlocks(Blocks());
    // A separate pass, finished before any lesson starts: starting one may complete it or touch
    // nested lessons, and SetBlockedTutor passes over those without data. Lessons of other play
    // types are bound here too, but not started below.
    for (const auto& block : blocks) {
        block->SetData(Data().Bind(block->BlockName()));
        block->OnComplete.Subscribe(this, &TutorialController::Block_OnComplete);
    }
    const PlayType playType = PlayTypeMaster::CurrentPlayType();
    for (const auto& block : blocks) {
        if (block->PlayType() != playType) continue;
        block->SetLinksHolder(m_LinksHolder);
        block->Init();
        // Subscribed after the lesson's own Init, so AddBlock hears only the steps announced from
        // here on.
        block->OnNextStep.Subscribe(this, &TutorialController::AddBlock);
    }
    // Made after the lessons began: an arrow of a step that started at once has no glows.
    m_PoolGlow = std::make_shared<TutorialArrowGlowPool>(Ref(GetNode()), 2);
}

std::vector<Ref<TutorialBlock>> TutorialController::SwitchTutorialBlocks(
    const std::vector<Ref<TutorialBlock>>& blocks) const {
    std::vector<Ref<TutorialBlock>> kept;
    for (const auto& block : blocks) {
        const auto switchable = block->GetNode().GetComponent<BlockSwitchableByEventType>();
        if (!switchable) {
            kept.push_back(block);
            continue;
        }
        // Without an events controller, a lesson that names event types does not pass.
        const bool passes = m_EventsController &&
                            std::ranges::count(switchable->GetEventTypes(), m_EventsController->GetEventType()) > 0;
        // Written both ways, so a lesson that was switched off comes back when its event type
        // fits. One that fails is also left out of the result, and so gets neither data nor a
        // start.
        switchable->SetActive(passes);
        if (passes) kept.push_back(block);
    }
    return kept;
}

void TutorialController::AddBlock(Ref<TutorialBlock> block) {
    activeTutorialBlocks.push_back(block);
    SetBlockedTutor(block, false);
}

void TutorialController::Block_OnComplete(Ref<TutorialBlock> block) {
    Log::Info("_Tutor block {} completed", block->GetNode().Name());
    // Removes every entry of the lesson, as AddBlock does not check whether it is already listed.
    // This must come before SetBlockedTutor, which would otherwise treat the finished lesson as
    // active.
    std::erase(activeTutorialBlocks, block);
    SetBlockedTutor(block, true);
    // Raised after the nested lessons are released and the remaining ones settled. OnEndTutor
    // follows only when the whole record is complete.
    OnBlockCompleted(block->BlockName());
    if (Data().IsCompleted()) OnEndTutor();
}

// With completePreviusTutor set, first cancels the given lesson and puts its nested ones in
// progress. Then, for either value, it goes over the active list: one pass blocks what is nested
// in each lesson, the next starts the idle ones.
void TutorialController::SetBlockedTutor(const Ref<TutorialBlock>& block, bool completePreviusTutor) {
    if (completePreviusTutor) {
        block->CancelTutor();
        for (const auto& nested : block->TutorialBlocks()) {
            if (nested && nested->Data()) nested->SetState(BlockState::InProgress, 0, 0);
        }
    }
    if (activeTutorialBlocks.empty()) return;
    // Starting a step may complete a lesson and change the list.
    const std::vector<Ref<TutorialBlock>> active = activeTutorialBlocks;
    // Lessons that are blocked themselves do not block others, and completed nested ones keep
    // their state.
    for (const auto& one : active) {
        if (!one || one->GetBlockState() == BlockState::Blocked) continue;
        for (const auto& nested : one->TutorialBlocks()) {
            if (!nested || !nested->Data() || nested->GetBlockState() == BlockState::Completed) continue;
            nested->SetState(BlockState::Blocked);
            nested->CancelTutor();
        }
    }
    // A second loop, because a lesson may be blocked by one that stands later in the list. If B is
    // nested in A and both are active in the order B, A, a single loop would start B before A
    // blocked it.
    for (const auto& one : active) {
        if (!one || one->GetBlockState() == BlockState::Blocked) continue;
        // A lesson that shows an arrow or is already at step 1 is left alone, so that it is not
        // started over.
        if (!one->ArrowISActive() && one->IdActiveState() != 1) one->ActivateState(1);
    }
}

Ref<TutorialArrowClick> TutorialController::CreateArrowClick(ITutorialArrowClicker& clicker) {
    if (m_TutorialArrowClick) {
        // Ties go to the arrow on screen: against an order of 5, a clicker of 5 gets null and one
        // of 3 takes over. Callers must handle the null.
        if (clicker.GetOrder() >= m_TutorialArrowClickOrder) return nullptr;
        m_TutorialArrowClick->GetNode().Destroy();
    }
    m_TutorialArrowClick = TutorialArrowClick::Create();
    m_TutorialArrowClick->SetPoolGlow(m_PoolGlow);
    m_TutorialArrowClickOrder = clicker.GetOrder();
    return m_TutorialArrowClick;
}

// Only forgets the arrow and does not destroy its node. The next clicker then gets one whatever
// its order.
void TutorialController::DropTutorialArrowClick() {
    m_TutorialArrowClick = nullptr;
    m_TutorialArrowClickOrder = std::numeric_limits<int>::max();
}

} // namespace qb

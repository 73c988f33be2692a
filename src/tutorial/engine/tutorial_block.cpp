/*
 * Runs a lesson as a chain of steps and keeps its progress in the saved data. The block's Init
 * decides between waiting for activators, starting, resuming at the checkpoint and closing the
 * lesson. A started step initialises its parts, then waits for a listener or skipper to report.
 * The report cleans the step up and calls back into the block, which finishes or activates the
 * next step. Links must be handed over before a step starts, because its parts may receive them
 * within that same call.
 */
#include "tutorial/engine/tutorial_block.hpp"

#include "framework/startup/mini_game_master.hpp"
#include "tutorial/parts/tutorial_arrow_clicker.hpp"
#include "tutorial/parts/tutorial_hinter.hpp"

namespace qb {

REGISTER(TutorialState);
REGISTER(TutorialBlock);
REGISTER(TutorialSkipper);
REGISTER(ConditionSkip);

namespace {

// Removes the running mark, so a restart turns \">>>Step\" into \"Step\" and then \">>>Step\"
// again instead of piling up marks.
std::string WithoutMarks(std::string_view name) {
    while (name.starts_with('>')) name.remove_prefix(1);
    while (name.ends_with('>')) name.remove_suffix(1);
    return std::string(name);
}

} // namespace

void TutorialSkipper::StartState() {
    // Without a condition the skipper never reports, and the step runs normally.
    if (conditionSkip && conditionSkip->CheckSkipTutor()) OnCompliteState(completeInfo);
}

bool TutorialState::ArrowIsActive() const {
    const auto clicker = GetNode().GetComponentInChildren<TutorialArrowClicker>();
    return clicker && clicker->Arrow();
}

void TutorialState::StartState(CompleteCallback callback) {
    GetNode().SetName(">>>" + WithoutMarks(GetNode().Name()));
    // A start still waiting from an earlier call would otherwise initialise the parts a second
    // time.
    m_Delay.Stop();
    // Makes the step completable again: the first start sets 1 against a completed 0, completion
    // makes both 1, and a restart gives 2 against 1.
    ++m_Start;
    if (initDelay < 0) {
        InvokeInit(std::move(callback));
    } else {
        m_Delay = StartRoutine(DelayedInit(std::move(callback)));
    }
}

Routine TutorialState::DelayedInit(CompleteCallback callback) {
    if (initDelay == 0) {
        co_await EndOfFrame{};
    } else {
        co_await Seconds{initDelay};
    }
    InvokeInit(std::move(callback));
}

void TutorialState::InvokeInit(CompleteCallback callback) {
    // Set before anything is subscribed, because AtCompleteState drops reports while the step is
    // not running.
    m_IsRunning = true;
    OnStart(Ref(this));
    // Has to be in place before the listeners are subscribed, as the step may complete while its
    // parts are still initialising.
    m_CompleteCallback = std::move(callback);
    for (const auto& listener : GetNode().GetComponentsInChildren<TutorialListener>()) {
        listener->OnAction.Subscribe(this, &TutorialState::AtCompleteState);
    }
    for (const auto& part : GetNode().GetComponentsInChildren<ITutorialStateInit>()) {
        if (!part) {
            Log::Error("сообщите разработчику, что вы сделали, чтобы увидеть это сообщение");
            continue;
        }
        // Only parts that also take links get them, and before their Init, which may need them.
        // Without a holder the error is logged and Init still runs.
        if (const auto linkable = Ref<ITutorialLinkable>(dynamic_cast<ITutorialLinkable*>(&*part))) {
            if (m_LinksHolder) {
                linkable->SetLinksHolder(m_LinksHolder);
            } else {
                Log::Error("In TutorialState with name [{}] is not set ILinksHolder", GetNode().Name());
            }
        }
        part->Init();
    }
    const auto skippers = GetNode().GetComponentsInChildren<TutorialSkipper>();
    for (const auto& skipper : skippers) skipper->OnCompliteState.Subscribe(this, &TutorialState::AtCompleteState);
    // Skippers start last, once all are subscribed and the parts are initialised, since one may
    // complete the step at once and call End on those parts.
    for (const auto& skipper : skippers) skipper->StartState();
}

void TutorialState::AtCompleteState(CompleteStateInfo info) {
    // Listeners and skippers may both report within one start; only the first counts.
    if (!m_IsRunning || m_CompletedStart == m_Start) return;
    // Closed before the cleanup and the callback, so that a report raised by either does not
    // complete the same start twice.
    m_CompletedStart = m_Start;
    m_IsRunning = false;
    GetNode().SetName(WithoutMarks(GetNode().Name()));
    for (const auto& listener : GetNode().GetComponentsInChildren<TutorialListener>()) {
        listener->OnAction.UnsubscribeAll(this);
    }
    for (const auto& part : GetNode().GetComponentsInChildren<ITutorialStateInit>()) part->End();
    for (const auto& skipper : GetNode().GetComponentsInChildren<TutorialSkipper>()) {
        skipper->OnCompliteState.UnsubscribeAll(this);
    }
    // The callback may start this very step again and replace the member during the call; the copy
    // stays intact.
    const CompleteCallback callback = m_CompleteCallback;
    callback(Ref(this), info);
    // Fires after the callback, so the block may already have started the next step by now.
    OnComplite(Ref(this));
}

void TutorialState::ForceStopTutor() {
    if (const auto hinter = GetNode().GetComponentInChildren<TutorialHinter>()) hinter->ForceHideHint();
    if (const auto clicker = GetNode().GetComponentInChildren<TutorialArrowClicker>()) clicker->ForceDestroy();
}

bool TutorialBlock::ArrowISActive() const {
    return std::ranges::any_of(m_States, [](const auto& step) { return step && step->ArrowIsActive(); });
}

void TutorialBlock::Init() {
    // Taken before SetState adds the state to the node's name; otherwise the suffixes would pile
    // up.
    m_BaseName = GetNode().Name();
    TutorialBlockData& data = Require(m_Data, "the lesson's saved node");
    if (data.IsCompleted) {
        SetState(BlockState::Completed);
        return;
    }
    m_States = GetNode().GetComponentsInChildren<TutorialState>();
    // Ids serve as indices into this list, so they should run 0, 1, 2 without gaps. Steps with
    // equal ids keep the order in which they were found.
    std::ranges::stable_sort(m_States, {}, [](const auto& step) { return step->ID(); });
    if (!data.IsStarted) {
        m_Activators = GetNode().GetComponents<TutorialBlockActivator>();
        for (const auto& activator : m_Activators) activator->Init();
        // All conditions must hold. A block without activators passes and starts right away.
        if (std::ranges::any_of(m_Activators, [](const auto& one) { return !one->IsConditionCompleted(); })) {
            SetState(BlockState::Waiting);
            for (const auto& activator : m_Activators) {
                activator->OnConditionCompleted.Subscribe(this, &TutorialBlock::AtActivatorConditionComplete);
            }
            return;
        }
        data.IsStarted = true;
        StartBlock();
        return;
    }
    // With three steps the last id is 2, so a saved 3 means that the lesson ran past its end, and
    // it is closed.
    if (data.ActiveState > LastStateID()) {
        data.IsCompleted = true;
        Log::Info("Tutorial: Block {} Force completed", m_BaseName);
        return;
    }
    if (data.Checkpoint < 0 || data.Checkpoint > LastStateID()) {
        // A later version may have shortened the lesson: it cannot resume, so it is over.
        Log::Error("tutorial state broken! Сообщите разрабу шаги, которые к этому привели");
        data.IsCompleted = true;
        return;
    }
    if (!data.isBlocked) {
        ActivateState(data.Checkpoint);
        return;
    }
    Resume(data.Checkpoint);
}

// Restarts the checkpoint step but leaves the block Blocked, where ActivateState would set
// InProgress.
void TutorialBlock::Resume(int index) {
    m_ActiveState = m_States.at(static_cast<std::size_t>(index));
    m_ActiveState->SetLinksHolder(m_LinksHolder);
    m_ActiveState->StartState({this, &TutorialBlock::AtStateCompleted});
    SetState(BlockState::Blocked);
}

void TutorialBlock::SetState(qb::BlockState state, int stepId, int stepCount) {
    m_BlockState = state;
    GetNode().SetName(state == BlockState::InProgress
                          ? fmt::format("{} (InProgress {}/{})", BlockName(), stepId, stepCount)
                          : fmt::format("{} ({})", BlockName(), EnumName(state)));
    // The flag follows each state change: entering Blocked sets it and any other state clears it.
    if (m_Data) m_Data->isBlocked = state == BlockState::Blocked;
}

void TutorialBlock::ActivateState(int index) {
    if (index < 0 || index > LastStateID()) {
        Log::Error("tutorial state broken! Сообщите разрабу шаги, которые к этому привели");
        return;
    }
    SetState(BlockState::InProgress, index, static_cast<int>(m_States.size()));
    // Set before the start, because a step with a negative delay can complete inside StartState
    // and move the block on.
    m_ActiveState = m_States[static_cast<std::size_t>(index)];
    if (!m_LinksHolder) Log::Error("In TutorialBlock with name [{}] is not set ILinksHolder", GetNode().Name());
    m_ActiveState->SetLinksHolder(m_LinksHolder);
    m_ActiveState->StartState({this, &TutorialBlock::AtStateCompleted});
}

void TutorialBlock::StartBlock() {
    ActivateState(0);
    OnStart(Ref(this));
}

void TutorialBlock::AtActivatorConditionComplete(Ref<TutorialBlockActivator>) {
    // Conditions are checked together at each report, so one that no longer holds keeps the block
    // waiting.
    if (std::ranges::any_of(m_Activators, [](const auto& one) { return !one->IsConditionCompleted(); })) {
        SetState(BlockState::Waiting);
        return;
    }
    // A later report would otherwise start the lesson from step 0 again.
    for (const auto& activator : m_Activators) activator->OnConditionCompleted.UnsubscribeAll(this);
    StartBlock();
}

void TutorialBlock::AtStateCompleted(const Ref<TutorialState>& step, const CompleteStateInfo& info) {
    const std::string& name = step->GetNode().Name();
    Log::Info("_Tutor {} was completed", name);
    if (info.completeBlock) {
        Log::Info("_Tutor {} info.CompleteBlock == true", name);
        Finish();
        return;
    }
    // After step 2 this is 3, unless the report names a certain step, which may also lie further
    // back.
    const int next = info.justNextState ? step->ID() + 1 : info.certainStep;
    Log::Info("_Tutor {} nextStateId = {}", name, next);
    // Here the block does not advance itself: no progress is stored and no step starts, and going
    // on is left to the subscribers of OnNextStep.
    if (next == 1 && !tutorialBlocks.empty() && canBeBlocked) {
        OnNextStep(Ref(this));
        Log::Info("_Tutor {} OnNextStep invoke", name);
        return;
    }
    if (m_BlockState == BlockState::Blocked) return;
    // Stored before the range check, so an index past the end is still there for the next Init,
    // which closes the lesson.
    m_Data->ActiveState = next;
    if (next < 0 || next > LastStateID()) {
        Log::Error("tutorial state broken! Сообщите разрабу шаги, которые к этому привели");
        return;
    }
    m_ActiveState = m_States[static_cast<std::size_t>(next)];
    if (m_ActiveState->IsCheckpoint()) {
        // If step 2 is a checkpoint and step 3 is not, a restart during step 3 begins at step 2
        // again.
        m_Data->Checkpoint = m_Data->ActiveState;
        // A kill from here on resumes at this step.
        MiniGameMaster::ForceSave(false, false);
    }
    Log::Info("_Tutor {} ActivateState Next State", name);
    ActivateState(next);
}

void TutorialBlock::Finish() {
    SetState(BlockState::Completed);
    // Set before the event and the save, so that both see the lesson as completed.
    m_Data->IsCompleted = true;
    OnComplete(Ref(this));
    MiniGameMaster::ForceSave(false, false);
}

void TutorialBlock::CompliteBlock() { Finish(); }

void TutorialBlock::SetDataState(bool isBlocked) {
    if (isBlocked) SetState(BlockState::Blocked);
}

void TutorialBlock::CancelTutor() {
    // Hides hints and arrows only; the block's state and saved progress stay as they are.
    for (const auto& step : m_States) step->ForceStopTutor();
}

} // namespace qb

#pragma once

#include "board/model/play_type.hpp"
#include "tutorial/engine/tutorial_contracts.hpp"
#include "tutorial/tutorial_data.hpp"

namespace qb {

class TutorialBlock;

enum class BlockState { Completed, Waiting, Blocked, InProgress };
DESCRIBE_ENUM(BlockState, Completed, Waiting, Blocked, InProgress)

/// One step of a lesson. Its parts, listeners and skippers are the components below it.
class TutorialState : public Component, public ITutorialLinkable {
public:
    using CompleteCallback = Callback<Ref<TutorialState>, CompleteStateInfo>;

    Event<Ref<TutorialState>> OnStart;
    Event<Ref<TutorialState>> OnComplite;

    int ID() const { return id; }
    bool IsCheckpoint() const { return checkpoint; }
    /// Whether its first click arrow shows.
    bool ArrowIsActive() const;
    /// From the moment its parts start until it completes.
    bool IsRunning() const { return m_IsRunning; }

    /// Starts its parts now, at the end of the frame or later, by initDelay.
    void StartState(CompleteCallback callback);
    /// Hides its hint and its click arrow at once; the rest keeps running.
    void ForceStopTutor();
    void SetLinksHolder(std::shared_ptr<ILinksHolder> holder) override { m_LinksHolder = std::move(holder); }

private:
    Routine DelayedInit(CompleteCallback callback);
    void InvokeInit(CompleteCallback callback);
    void AtCompleteState(CompleteStateInfo info);

    int id = 0;
    /// Below 0 the parts start at once; 0 waits for the end of the frame; above 0 that many seconds.
    float initDelay = 0;
    bool checkpoint = true;

    CompleteCallback m_CompleteCallback;
    std::shared_ptr<ILinksHolder> m_LinksHolder;
    RoutineHandle m_Delay;
    bool m_IsRunning = false;
    /// Counts starts, so that a second completion within one start is ignored.
    int m_Start = 0;
    int m_CompletedStart = 0;

    DESCRIBE(TutorialState, (Component), id, initDelay, checkpoint)
};

/// A lesson: its steps in order of id, the activators on its own node that let it begin, and the play type in which it
/// runs. It saves its progress through its node of the record.
class TutorialBlock : public Component, public ITutorialLinkable {
public:
    Event<Ref<TutorialBlock>> OnStart;
    Event<Ref<TutorialBlock>> OnNextStep;
    Event<Ref<TutorialBlock>> OnComplete;

    const std::string& BlockName() const { return m_BaseName.empty() ? GetNode().Name() : m_BaseName; }
    qb::BlockState GetBlockState() const { return m_BlockState; }
    const std::vector<Ref<TutorialBlock>>& TutorialBlocks() const { return tutorialBlocks; }
    qb::PlayType PlayType() const { return playType; }
    int IdActiveState() const { return m_ActiveState ? m_ActiveState->ID() : -1; }
    int LastStateID() const { return static_cast<int>(m_States.size()) - 1; }
    bool ArrowISActive() const;
    bool ActiveArrow() const { return ArrowISActive(); }
    const Ref<TutorialState>& ActiveState() const { return m_ActiveState; }
    const std::vector<Ref<TutorialState>>& States() const { return m_States; }

    const std::shared_ptr<TutorialBlockData>& Data() const { return m_Data; }
    void SetData(std::shared_ptr<TutorialBlockData> data) { m_Data = std::move(data); }
    void SetLinksHolder(std::shared_ptr<ILinksHolder> holder) override { m_LinksHolder = std::move(holder); }

    /// Begins, resumes or waits, once per scene start.
    void Init();
    void SetState(qb::BlockState state, int stepId = 0, int stepCount = 0);
    void ActivateState(int index);
    void CancelTutor();
    /// Completes it as a step with completeBlock would.
    void CompliteBlock();
    void SetDataState(bool isBlocked);

private:
    void StartBlock();
    void AtActivatorConditionComplete(Ref<TutorialBlockActivator> sender);
    void AtStateCompleted(const Ref<TutorialState>& step, const CompleteStateInfo& info);
    void Finish();
    void Resume(int index);

    std::vector<Ref<TutorialBlock>> tutorialBlocks;
    bool canBeBlocked = false;
    qb::PlayType playType = qb::PlayType::story;

    std::vector<Ref<TutorialState>> m_States;
    std::vector<Ref<TutorialBlockActivator>> m_Activators;
    Ref<TutorialState> m_ActiveState;
    std::string m_BaseName;
    qb::BlockState m_BlockState = qb::BlockState::Completed;
    std::shared_ptr<TutorialBlockData> m_Data;
    std::shared_ptr<ILinksHolder> m_LinksHolder;

    DESCRIBE(TutorialBlock, (Component), tutorialBlocks, canBeBlocked, playType)
};

} // namespace qb

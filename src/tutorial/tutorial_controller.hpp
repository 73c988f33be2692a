#pragma once

#include "board/field/field_roles.hpp"
#include "board/field/lesson_progress.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "liveops/events/event_status.hpp"
#include "tutorial/engine/tutorial_block.hpp"
#include "ui/windows/input_blocker.hpp"

namespace qb {

class EventsController;
class ITasksStatuses;
class ITutorialArrowClicker;
class TutorialArrowClick;
class TutorialArrowGlowPool;

/// Keeps a lesson to the kinds of event that it names; without it a lesson is for every kind.
class BlockSwitchableByEventType : public Component {
public:
    const std::vector<EventContentType>& GetEventTypes() const { return m_TargetEventType; }

private:
    std::vector<EventContentType> m_TargetEventType;

    DESCRIBE(BlockSwitchableByEventType, (Component), m_TargetEventType)
};

/// The scene's lessons: binds each to its saved node, starts those of the play type, keeps one click arrow on screen,
/// holds the board while a step asks it to, and keeps on the board the items that a running step points at. Its static
/// questions answer in any scene, from the record alone.
class TutorialController : public Controller<TutorialController>,
                           public DataController<TutorData>,
                           public IInputBlocker,
                           public IItemKeeper,
                           public ILessonProgress {
public:
    Event<std::string> OnBlockCompleted;
    Event<> OnEndTutor;

    // What other features ask. A lesson that has no node counts as not done.
    /// Whether the lesson that ends with a second order ready is over: the shop opens and hints slow down.
    static bool SecondTaskComplite();
    static bool IsBlockCompleted(std::string_view name);
    static bool IsBlockStarted(std::string_view name);
    /// Marks a lesson done in the stored record and writes it at once.
    static void ClearEventData(std::string_view blockName);
    bool IsCompliteClick() const { return Data().IsCompleted(); }
    bool IsLessonCompleted(std::string_view name) const override { return IsBlockCompleted(name); }
    bool IsSecondTaskCompleted() const override { return SecondTaskComplite(); }
    void MarkLessonCompleted(std::string_view name) override { ClearEventData(name); }

    /// The board and the room ignore taps and drags while a step holds them. The last writer wins.
    bool BlocksClick() const override { return m_BlocksClick; }
    void SetBlocksClick(bool blocks) { m_BlocksClick = blocks; }
    /// What its running steps point at, and the kinds that they and the steps after them will use.
    bool KeepsItem(const GameItem& item) const override;
    /// The kinds of board items that a step points at or will use.
    static std::vector<GIKey> UsedKeys(const TutorialState& step);

    // The one click arrow. A clicker of lower order takes the place of the arrow on screen; others get none.
    Ref<TutorialArrowClick> CreateArrowClick(ITutorialArrowClicker& clicker);
    void DropTutorialArrowClick();
    const Ref<TutorialArrowClick>& CurrentArrow() const { return m_TutorialArrowClick; }

    /// The lessons that run in this scene now.
    const std::vector<Ref<TutorialBlock>>& ActiveBlocks() const { return activeTutorialBlocks; }
    std::vector<Ref<TutorialBlock>> Blocks() const;

    void SetBlockedTutor(const Ref<TutorialBlock>& block, bool completePreviusTutor);

    int LoadOrder() const override { return 10; }
    void Init() override;

private:
    void AddBlock(Ref<TutorialBlock> block);
    void Block_OnComplete(Ref<TutorialBlock> block);
    std::vector<Ref<TutorialBlock>> SwitchTutorialBlocks(const std::vector<Ref<TutorialBlock>>& blocks) const;
    static std::shared_ptr<TutorData> StoredRecord();

    Ref<EventsController> m_EventsController;
    Ref<ITasksStatuses> m_TasksStatuses;

    std::vector<Ref<TutorialBlock>> activeTutorialBlocks;
    Ref<TutorialArrowClick> m_TutorialArrowClick;
    int m_TutorialArrowClickOrder = std::numeric_limits<int>::max();
    std::shared_ptr<TutorialArrowGlowPool> m_PoolGlow;
    std::shared_ptr<ILinksHolder> m_LinksHolder;
    bool m_BlocksClick = false;

    DESCRIBE(TutorialController, (DataController<TutorData>), m_EventsController, m_TasksStatuses)
};

} // namespace qb

#pragma once

#include "meta/orders/task_key.hpp"
#include "tutorial/engine/tutorial_contracts.hpp"

namespace qb {

class SelectRoomController;

/// Holds from the start: the lesson begins the first time its scene opens.
class TutorialBlockActivatorFirstRun : public TutorialBlockActivator {
public:
    TutorialBlockActivatorFirstRun() { SetConditionCompleted(true); }
    bool Init() override { return true; }

    DESCRIBE(TutorialBlockActivatorFirstRun, (TutorialBlockActivator))
};

/// Holds once the listed lessons are done, also when the last of them ends in this scene.
class TutorialBlockActivatorAfterState : public TutorialBlockActivator {
public:
    bool Init() override;

private:
    bool AllCompleted() const;
    void AtBlockCompleted(std::string block);

    std::vector<std::string> blocksMustBeCompleted;

    DESCRIBE(TutorialBlockActivatorAfterState, (TutorialBlockActivator), blocksMustBeCompleted)
};

/// Holds once a room is finished and active: at start, or when the player goes on from the room-complete window.
class TutorialBlockActivatorRoomCompleted : public TutorialBlockActivator {
public:
    bool Init() override;

private:
    bool IsRoomDone() const;
    void AtContinue();

    int roomId = 0;
    Ref<SelectRoomController> m_SelectRoomController;

    DESCRIBE(TutorialBlockActivatorRoomCompleted, (TutorialBlockActivator), roomId, m_SelectRoomController)
};

/// Past a level of the player.
class XPCondition : public ConditionSkip {
public:
    bool CheckSkipTutor() override;

private:
    int level = 0;

    DESCRIBE(XPCondition, (ConditionSkip), level)
};

/// An order already delivered. Outside the board, or for a room or order not reached, it does not hold.
class TaskCondition : public ConditionSkip {
public:
    bool CheckSkipTutor() override;

private:
    int taskNumber = 0;
    int roomNumber = 0;

    DESCRIBE(TaskCondition, (ConditionSkip), taskNumber, roomNumber)
};

/// Holds on the second check in the life of the app, and only then.
class ReturnToCoreConditionSkip : public ConditionSkip {
public:
    bool CheckSkipTutor() override;

    DESCRIBE(ReturnToCoreConditionSkip, (ConditionSkip))
};

/// A producer that cannot give an item now: none of its key is free, it has no charge, there is no energy for it, or
/// no tile to drop on. A step that asks for a tap on it would hold the player for nothing.
class ProducerCannotSpawnCondition : public ConditionSkip {
public:
    bool CheckSkipTutor() override;

private:
    std::string producerKey;

    DESCRIBE(ProducerCannotSpawnCondition, (ConditionSkip), producerKey)
};

/// An order that the scene's orders hold and that cannot be delivered now: what it asks for is not all there, and it
/// is not delivered yet. A step that points the way to its delivery would lead nowhere.
class TaskNotReadyCondition : public ConditionSkip {
public:
    bool CheckSkipTutor() override;

private:
    TaskKey task;

    DESCRIBE(TaskNotReadyCondition, (ConditionSkip), task)
};

} // namespace qb

#pragma once

#include "board/model/gi_key.hpp"
#include "framework/prelude.hpp"

namespace qb {

class EventsController;
class GameItem;
class ITasksStatuses;

/// A step's part: started with its step and ended with it. End copes with whatever Init never made, since a step can
/// end before all of its parts were started.
class ITutorialStateInit {
public:
    virtual void Init() = 0;
    virtual void End() = 0;

protected:
    ~ITutorialStateInit() = default;
};

/// A step's part that points at board items. While its step runs the lesson keeps them on the board; when one goes
/// all the same, the part points at the next that fits, and a part that points by key at a new one when none did.
class ITutorialItemPointer {
public:
    /// The kind of item that it points at; an empty key when the part points by a search, until it has found one.
    virtual GIKey PointedKey() const = 0;
    /// None while its step is not running.
    virtual std::vector<Ref<GameItem>> PointedItems() const = 0;

protected:
    ~ITutorialItemPointer() = default;
};

/// A step's part that will use board items, such as the deliver button that takes an order's items. While its step
/// runs, and while the step before it does, the lesson keeps the items of those kinds on the board.
class ITutorialItemUser {
public:
    /// The kinds as things stand now, also before its step runs.
    virtual std::vector<GIKey> UsedKeys() const = 0;

protected:
    ~ITutorialItemUser() = default;
};

/// What a lesson may ask of its scene.
class ILinksHolder {
public:
    virtual Ref<EventsController> GetEventsController() const = 0;
    virtual Ref<ITasksStatuses> GetTasksStatuses() const = 0;

protected:
    ~ILinksHolder() = default;
};

class ITutorialLinkable {
public:
    virtual void SetLinksHolder(std::shared_ptr<ILinksHolder> holder) = 0;

protected:
    ~ITutorialLinkable() = default;
};

/// Where a lesson goes once a step is done: the next step, a given one, or the end.
struct CompleteStateInfo {
    bool justNextState = true;
    int certainStep = 0;
    bool completeBlock = false;

    bool JustNextState() const { return justNextState; }
    int CertainStep() const { return certainStep; }
    bool CompleteBlock() const { return completeBlock; }

    DESCRIBE(CompleteStateInfo, (), justNextState, certainStep, completeBlock)
};

/// Finishes its step when something happens in the game.
class TutorialListener : public Component, public ITutorialStateInit {
public:
    Event<CompleteStateInfo> OnAction;

    const CompleteStateInfo& CompleteInfo() const { return completeInfo; }

protected:
    void Complete() { OnAction(completeInfo); }

    CompleteStateInfo completeInfo;

    DESCRIBE(TutorialListener, (Component), completeInfo)
};

/// Tells whether the player is already past what a step teaches.
class ConditionSkip : public Component {
public:
    virtual bool CheckSkipTutor() { return false; }

    DESCRIBE(ConditionSkip, (Component))
};

/// Finishes its step at once when its condition holds as the step starts.
class TutorialSkipper : public Component {
public:
    Event<CompleteStateInfo> OnCompliteState;

    void StartState();

private:
    Ref<ConditionSkip> conditionSkip;
    CompleteStateInfo completeInfo;

    DESCRIBE(TutorialSkipper, (Component), conditionSkip, completeInfo)
};

/// One of the conditions that all must hold before a lesson that never began may begin.
class TutorialBlockActivator : public Component {
public:
    Event<Ref<TutorialBlockActivator>> OnConditionCompleted;

    bool IsConditionCompleted() const { return m_IsConditionCompleted; }
    void SetConditionCompleted(bool completed) { m_IsConditionCompleted = completed; }
    /// Whether the condition holds already; otherwise it starts watching for it.
    virtual bool Init() = 0;

protected:
    void Signal() {
        m_IsConditionCompleted = true;
        OnConditionCompleted(Ref<TutorialBlockActivator>(this));
    }

private:
    bool m_IsConditionCompleted = false;

    DESCRIBE(TutorialBlockActivator, (Component))
};

} // namespace qb

#pragma once

#include "board/model/gi_key.hpp"
#include "tutorial/engine/tutorial_contracts.hpp"
#include "tutorial/parts/tutorial_hint.hpp"

namespace qb {

class GameItem;
class TutorialShadow;
class Rotator;
class TutorialGlow;
class Window;
struct BlockMergeNode;

/// When a switch acts.
enum class UseIn { None, Start, End };
DESCRIBE_ENUM(UseIn, None, Start, End)

/// Switches scene objects off and on at the start or the end of its step.
class TutorialDisabler : public Component, public ITutorialStateInit {
public:
    void Init() override { Apply(UseIn::Start); }
    void End() override { Apply(UseIn::End); }

private:
    void Apply(UseIn moment) const;

    std::vector<Ref<Node>> targets;
    UseIn disableIn = UseIn::None;
    UseIn enableIn = UseIn::None;

    DESCRIBE(TutorialDisabler, (Component), targets, disableIn, enableIn)
};

/// Switches components off and on at the start or the end of its step.
class TutorialDisablerMB : public Component, public ITutorialStateInit {
public:
    void Init() override { Apply(UseIn::Start); }
    void End() override { Apply(UseIn::End); }

private:
    void Apply(UseIn moment) const;

    std::vector<Ref<Component>> targets;
    UseIn disableIn = UseIn::None;
    UseIn enableIn = UseIn::None;

    DESCRIBE(TutorialDisablerMB, (Component), targets, disableIn, enableIn)
};

/// Starts or stops a turning picture at the start or the end of its step.
class TutorialRotatorActivator : public Component, public ITutorialStateInit {
public:
    void Init() override { Apply(UseIn::Start); }
    void End() override { Apply(UseIn::End); }

private:
    void Apply(UseIn moment) const;

    Ref<Rotator> m_Rotator;
    UseIn m_Activate = UseIn::None;
    UseIn m_Diactivate = UseIn::None;

    DESCRIBE(TutorialRotatorActivator, (Component), m_Rotator, m_Activate, m_Diactivate)
};

/// Lights a target with a soft glow while its step runs.
class TutorialHighlighter : public Component, public ITutorialStateInit {
public:
    void Init() override;
    void End() override;

private:
    Ref<Node> target;
    Vec2 offset;
    float scale = 1;
    Ref<TutorialGlow> glow;

    DESCRIBE(TutorialHighlighter, (Component), target, offset, scale)
};

/// Shows or hides a group of objects, from scene events.
class TutorialHideSellButton : public Component {
public:
    void SetVisible(bool visible) const;
    void SetHide() const { SetVisible(false); }
    void SetActive() const { SetVisible(true); }

private:
    std::vector<Ref<Node>> gameObjects;

    DESCRIBE(TutorialHideSellButton, (Component), gameObjects)
};

/// Carries a list of actions for the scene's authors; nothing runs it.
class TutorialExecutor : public Component {
    std::vector<std::string> action;

    DESCRIBE(TutorialExecutor, (Component), action)
};

/// Marks the child of the orders window that stays first when its rows are sorted.
class ClickBlocker : public Component {
    DESCRIBE(ClickBlocker, (Component))
};

/// Holds the board and the room while its step runs.
class TutorialDisablerAll : public Component, public ITutorialStateInit {
public:
    void Init() override;
    void End() override;

    DESCRIBE(TutorialDisablerAll, (Component))
};

/// Holds everything but the item that a searcher finds, under a cover with a hole over it.
class TutorialDisablerAllExceptItemDynamic : public Component, public ITutorialStateInit {
public:
    void Init() override;
    void End() override;

private:
    Ref<Node> sercher;
    float holeSize = 130;

    Ref<TutorialShadow> shadow;
    std::optional<GIKey> itemKey;
    bool m_Holds = false;

    DESCRIBE(TutorialDisablerAllExceptItemDynamic, (Component), sercher, holeSize)
};

/// Holds everything but the items of one key, under a cover with a hole over the first of them.
class TutorialDisablerAllExceptItem : public Component, public ITutorialStateInit {
public:
    void Init() override;
    void End() override;

    const Ref<TutorialShadow>& Shadow() const { return shadow; }

private:
    Routine MakeShadow(Vec2 position);

    std::string itemKey;
    float holeSize = 130;
    bool needLastShadow = true;
    bool needFindOpenItems = false;

    Ref<TutorialShadow> shadow;
    RoutineHandle m_Pending;
    /// The click exceptions that it added, to be removed as many times.
    int m_Exceptions = 0;
    bool m_Holds = false;

    DESCRIBE(TutorialDisablerAllExceptItem, (Component), itemKey, holeSize, needLastShadow, needFindOpenItems)
};

/// Holds everything under a cover with a tall hole over one board column.
class TutorialShadowAlotOfObject : public Component, public ITutorialStateInit {
public:
    void Init() override;
    void End() override;

    const Ref<TutorialShadow>& Shadow() const { return shadow; }

private:
    Routine MakeShadow();

    int column = 0;
    bool needLastShadow = true;

    Ref<TutorialShadow> shadow;
    RoutineHandle m_Pending;
    bool m_Holds = false;

    DESCRIBE(TutorialShadowAlotOfObject, (Component), column, needLastShadow)
};

/// Covers the whole screen and holds everything.
class TutorialDesablerAllShadow : public Component, public ITutorialStateInit {
public:
    void Init() override;
    void End() override;

private:
    Routine MakeShadow();

    Ref<TutorialShadow> shadow;
    RoutineHandle m_Pending;
    bool m_Holds = false;

    DESCRIBE(TutorialDesablerAllShadow, (Component))
};

/// Refuses merges of some items while its step runs, and says why in the shared hint.
class TutorialTaskMergeDisabler : public Component, public ITutorialStateInit {
public:
    void Init() override;
    void End() override;

private:
    void AtMergeRefused(Ref<GameItem> dragged, Ref<GameItem> target);

    std::vector<std::string> notMergableItems;
    Vec2 hintAnchorPosition{0, 150};
    std::string hintText;
    TutorialHint::Character hintCharacter = TutorialHint::Character::Hazel;

    Ref<TutorialHint> hint;
    std::shared_ptr<BlockMergeNode> node;

    DESCRIBE(TutorialTaskMergeDisabler, (Component), notMergableItems, hintAnchorPosition, hintText, hintCharacter)
};

/// Keeps the open window from closing by a tap beside it, and hides its way out.
class TutorialDisablerWindowClose : public Component, public ITutorialStateInit {
public:
    void Init() override;
    void End() override;

private:
    std::vector<Ref<Node>> toHide;
    std::vector<Ref<Component>> toDisable;
    bool m_Holds = false;

    DESCRIBE(TutorialDisablerWindowClose, (Component), toHide, toDisable)
};

/// Opens or closes a window at the start or the end of its step.
class TutorialWindowActivator : public Component, public ITutorialStateInit {
public:
    void Init() override { Apply(UseIn::Start); }
    void End() override { Apply(UseIn::End); }

private:
    void Apply(UseIn moment) const;

    Ref<Window> m_TargetWindow;
    UseIn m_ToShow = UseIn::None;
    UseIn m_ToHide = UseIn::None;

    DESCRIBE(TutorialWindowActivator, (Component), m_TargetWindow, m_ToShow, m_ToHide)
};

/// Tells the analytics how far a player got.
class TutorialAnalyticEvent : public Component, public ITutorialStateInit {
public:
    void Init() override;
    void End() override;

private:
    bool atStart = true;
    std::string status;

    DESCRIBE(TutorialAnalyticEvent, (Component), atStart, status)
};

} // namespace qb

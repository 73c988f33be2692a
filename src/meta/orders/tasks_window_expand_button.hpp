#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// A toggle for a card of the orders window, whose arrows turn round at each press.
class TasksWindowExpandButton : public Component {
public:
    bool IsExpanded() const { return m_IsExpanded; }

    /// After it has toggled.
    Event<> OnClick;

private:
    void Awake() override;
    void AtClick();

    Ref<Button> button;
    Ref<Node> arrows;
    float arrowsTweenTime = 0.2f;

    Tween m_ArrowsTween;
    bool m_IsExpanded = false;

    DESCRIBE(TasksWindowExpandButton, (Component), button, arrows, arrowsTweenTime)
};

} // namespace qb

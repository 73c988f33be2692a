/*
 * Flips a flag at each press and mirrors the arrows to match, killing a running tween so that two
 * don't fight over the scale.
 */
#include "meta/orders/tasks_window_expand_button.hpp"

#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(TasksWindowExpandButton);

void TasksWindowExpandButton::Awake() { button->OnClick.Subscribe(this, &TasksWindowExpandButton::AtClick); }

void TasksWindowExpandButton::AtClick() {
    m_IsExpanded = !m_IsExpanded;
    m_ArrowsTween.Kill();
    m_ArrowsTween = TweenHelper::TweenDOScaleX(arrows, m_IsExpanded ? -1 : 1, arrowsTweenTime);
    OnClick();
}

} // namespace qb

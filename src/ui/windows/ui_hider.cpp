/*
 * Hides or shows a part of the interface through its canvas group's alpha, faded or set at once.
 */
#include "ui/windows/ui_hider.hpp"

#include "engine/ui/canvas_group.hpp"

namespace qb {

REGISTER(UIHider);
REGISTER(UIHiderEventTrigger);

void UIHider::DoVisible(bool visible) {
    m_VisibleTween.Kill();
    m_IsVisible = visible;
    // Group() also fills in `group`, which the fade below reads directly, so it has to run first.
    Group().interactable = visible;
    Group().blocksRaycasts = visible;
    m_VisibleTween = TweenHelper::TweenDOFade(group, visible ? 1 : 0, time).SetLink(this);
}

void UIHider::SetVisible(bool visible) {
    m_VisibleTween.Kill();
    m_IsVisible = visible;
    Group().alpha = visible ? 1 : 0;
}

CanvasGroup& UIHider::Group() {
    if (!group) group = GetComponent<CanvasGroup>();
    if (!group) group = GetNode().AddComponent<CanvasGroup>();
    return *group;
}

} // namespace qb

/*
 * Helpers that decide when a list may scroll, how long its handle is, when to hint at more
 * content, and how large its items appear. Most work on a scroll view from outside, through a
 * reference or the node they share; `SizeControlVerticalScrollRect` is itself one and adjusts the
 * result of its base class. The hint measures the content anew each frame, so it follows scrolling
 * and changes of size without being told.
 */
#include "ui/widgets/scroll_helpers.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/unicode.hpp"

namespace qb {

REGISTER(DescriptionScrollSelector);
REGISTER(ScrollValidator);
REGISTER(SizeControlVerticalScrollRect);
REGISTER(ScrollMoreHint);

void DescriptionScrollSelector::Init() {
    // An estimate, not a measurement: 200 characters at size 30 make 6000, which scrolls if the
    // limit is 5000. A text exactly at the limit does not scroll.
    const float bulk = static_cast<float>(CharacterCount(m_Description->text)) * m_Description->fontSize;
    const bool isLong = static_cast<float>(m_MaxValue) < bulk;
    m_Scroll->SetEnabled(isLong);
    if (m_Scroll->verticalScrollbar) m_Scroll->verticalScrollbar->SetActive(isLong);
}

Routine ScrollValidator::EnableLater() {
    GetComponent<ScrollRect>()->SetEnabled(false);
    co_await NextFrame{};
    // This component may have been disabled during the wait; the view must then stay off, as
    // `OnDisable` left it.
    GetComponent<ScrollRect>()->SetEnabled(IsEnabled());
}

void SizeControlVerticalScrollRect::LateUpdate() {
    // The base update comes first, so the cap is applied to whatever size it leaves.
    ScrollRect::LateUpdate();
    if (verticalScrollbar && verticalScrollbar->Size() > m_MaxSize) verticalScrollbar->SetSize(m_MaxSize);
}

bool ScrollMoreHint::MoreBelow() const {
    if (!view || !view->content || !view->viewport) return false;
    // Heights grow upwards: for a view 500 high, the content's bottom must lie more than 30 below
    // the view's.
    const Rect shown = view->viewport->WorldRect(), content = view->content->WorldRect();
    // A sliver under the fold, such as the column's own padding, is no more to see.
    return shown.min.y - content.min.y > 0.06f * shown.Height();
}

void ScrollMoreHint::OnEnable() {
    if (mark) m_Rest = mark->AnchoredPosition();
    // Starts at the right opacity at once; only later changes fade.
    if (group) group->alpha = MoreBelow() ? 1.0f : 0.0f;
}

void ScrollMoreHint::LateUpdate() {
    constexpr float kFadeSeconds = 0.2f;
    if (group) {
        const float target = MoreBelow() ? 1.0f : 0.0f;
        // A full fade takes 0.2 seconds, so a frame of 0.05 moves alpha by a quarter; the min and
        // max below stop it from overshooting.
        const float step = Time::Delta() / kFadeSeconds;
        group->alpha =
            group->alpha < target ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
    }
    if (!mark) return;
    // The sine is zero at both ends of the clock's range, so wrapping from 1 to 0 causes no jump.
    // At 0.5 the mark is `bob` units below its rest.
    m_Clock = std::fmod(m_Clock + Time::Delta() * rate, 1.0f);
    mark->SetAnchoredPosition(m_Rest + Vec2(0, -bob * std::abs(std::sin(m_Clock * std::numbers::pi_v<float>))));
}

// An item exactly on a mark keeps the scale it had.
void HorScaleAnchors::ValidateItem(Node& item) const {
    const float x = item.Position().x;
    const float outerLeft = minLeft->Position().x, innerLeft = maxLeft->Position().x;
    const float innerRight = maxRight->Position().x, outerRight = minRight->Position().x;
    // All of them coincide while the window is still at scale 0.
    if (x == outerLeft || x == innerLeft || x == innerRight || x == outerRight) return;

    // The left zone's width serves both sides.
    const float depth = x < innerLeft ? x - outerLeft : outerRight - x;
    const bool isInner = x > innerLeft && x < innerRight;
    // With the left marks at 0 and 100 and `minMul` 0.5, an item at 25 has a depth of 25 and gets
    // the scale 0.625.
    item.SetLocalScale(isInner ? 1 : Lerp(minMul, 1.0f, depth / (innerLeft - outerLeft)));
}

} // namespace qb

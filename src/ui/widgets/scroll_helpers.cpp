#include "ui/widgets/scroll_helpers.hpp"

#include "engine/core/unicode.hpp"

namespace qb {

REGISTER(DescriptionScrollSelector);
REGISTER(ScrollValidator);
REGISTER(SizeControlVerticalScrollRect);

void DescriptionScrollSelector::Init() {
    const float bulk = static_cast<float>(CharacterCount(m_Description->text)) * m_Description->fontSize;
    const bool isLong = static_cast<float>(m_MaxValue) < bulk;
    m_Scroll->SetEnabled(isLong);
    if (m_Scroll->verticalScrollbar) m_Scroll->verticalScrollbar->SetActive(isLong);
}

Routine ScrollValidator::EnableLater() {
    GetComponent<ScrollRect>()->SetEnabled(false);
    co_await NextFrame{};
    GetComponent<ScrollRect>()->SetEnabled(IsEnabled());
}

void SizeControlVerticalScrollRect::LateUpdate() {
    ScrollRect::LateUpdate();
    if (verticalScrollbar && verticalScrollbar->Size() > m_MaxSize) verticalScrollbar->SetSize(m_MaxSize);
}

void HorScaleAnchors::ValidateItem(Node& item) const {
    const float x = item.Position().x;
    const float outerLeft = minLeft->Position().x, innerLeft = maxLeft->Position().x;
    const float innerRight = maxRight->Position().x, outerRight = minRight->Position().x;
    // All of them coincide while the window is still at scale 0.
    if (x == outerLeft || x == innerLeft || x == innerRight || x == outerRight) return;

    // The left zone's width serves both sides.
    const float depth = x < innerLeft ? x - outerLeft : outerRight - x;
    const bool isInner = x > innerLeft && x < innerRight;
    item.SetLocalScale(isInner ? 1 : Lerp(minMul, 1.0f, depth / (innerLeft - outerLeft)));
}

} // namespace qb

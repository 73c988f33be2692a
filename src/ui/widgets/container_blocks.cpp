/*
 * Moves a row of pages to bring the current one into view. Init supplies the pages and must come
 * first. Arrows and finished drags then both go through MoveToBlock, which sets m_CurrentIndex at
 * once and slides the row there. AtMoveEnd refreshes the arrows and reports the page.
 */
#include "ui/widgets/container_blocks.hpp"

#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace qb {

REGISTER(PageBlock);
REGISTER(ContainerBlocks);

// A turn of the earlier pages, which may have gone, ends with them.
void ContainerBlocks::Init(Ref<IPages> pages) {
    KillMoveTween();
    m_Pages = std::move(pages);
    // Without this a second Init would make each click turn two pages.
    for (const Ref<Button>& arrow : {m_LeftArrow, m_RightArrow}) arrow->OnClick.UnsubscribeAll(this);
    m_LeftArrow->OnClick.Subscribe(this, &ContainerBlocks::OnClickLeftArrow);
    m_RightArrow->OnClick.Subscribe(this, &ContainerBlocks::OnClickRightArrow);
    m_LeftArrow->SetActive(false);
}

void ContainerBlocks::OnOpenWindow(int index) {
    m_CurrentIndex = Clamped(index);
    ValidateView();
}

void ContainerBlocks::MoveToBlock(int index) {
    KillMoveTween();
    if (m_Pages->GetCountPages() == 0) return;
    m_CurrentIndex = Clamped(index);
    // The row moves opposite to the page: a page at 800 under a scale of 0.5 gives -400.
    const float x = -m_Pages->GetBlockAtIndex(m_CurrentIndex)->PositionX() * GetNode().LocalScale().x;
    m_MoveTween = TweenHelper::TweenDOLocalMoveX(m_Pages->GetRectTransform(), x, m_AutoMoveDuration)
                      .SetLink(this)
                      .OnComplete({this, &ContainerBlocks::AtMoveEnd});
}

void ContainerBlocks::OnBeginDrag(const PointerEvent&) {
    m_Swipe.Start();
    // A turn still running would overwrite the dragged position.
    KillMoveTween();
}

void ContainerBlocks::OnDrag(const PointerEvent& event) {
    // The pointer moves in pixels, the pages in interface units.
    const float step = event.delta.x * Canvas::kHeight / Screen::Size().y;
    Node& row = *m_Pages->GetRectTransform();
    row.SetLocalPosition(row.LocalPosition() + Vec2{step, 0});
    m_Swipe.Step(step);
}

void ContainerBlocks::OnEndDrag(const PointerEvent&) {
    const int direction = m_Swipe.Direction();
    // A direction of 1 leads to the previous page, and 0 slides back to the present one.
    const int index = Clamped(m_CurrentIndex - direction);
    Log::Info("Direction = {}, block = {}", direction, index);
    MoveToBlock(index);
}

void ContainerBlocks::Step(int pages) {
    MoveToBlock(m_CurrentIndex + pages);
    // Updates the arrows at the click instead of waiting for the slide to end.
    ValidateView();
}

void ContainerBlocks::AtMoveEnd() {
    ValidateView();
    OnChangePage(m_CurrentIndex);
}

// The lower bound is applied last, so zero pages give 0, not -1.
int ContainerBlocks::Clamped(int index) const { return std::max(std::min(index, m_Pages->GetCountPages() - 1), 0); }

void ContainerBlocks::ValidateView() const {
    m_LeftArrow->SetActive(m_CurrentIndex > 0);
    m_RightArrow->SetActive(m_CurrentIndex < m_Pages->GetCountPages() - 1);
}

} // namespace qb

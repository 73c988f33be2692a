#include "ui/widgets/container_blocks.hpp"

#include <numeric>

namespace qb {
namespace {

int Sign(float value) { return value >= 0 ? 1 : -1; }

} // namespace

REGISTER(PageBlock);
REGISTER(ContainerBlocks);

void ContainerBlocks::Init(Ref<IPages> pages) {
    m_Pages = std::move(pages);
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
    const float x = -m_Pages->GetBlockAtIndex(m_CurrentIndex)->PositionX() * GetNode().LocalScale().x;
    m_MoveTween = TweenHelper::TweenDOLocalMoveX(m_Pages->GetRectTransform(), x, m_AutoMoveDuration)
                      .SetLink(this)
                      .OnComplete({this, &ContainerBlocks::AtMoveEnd});
}

void ContainerBlocks::OnBeginDrag(const PointerEvent&) {
    m_TotalDragSum = 0;
    m_ReversCheckQueue.clear();
    KillMoveTween();
}

void ContainerBlocks::OnDrag(const PointerEvent& event) {
    const float step = event.delta.x;
    Node& row = *m_Pages->GetRectTransform();
    row.SetLocalPosition(row.LocalPosition() + Vec2{step, 0});
    m_TotalDragSum += step;
    if (std::abs(step) > m_ReversRegistrationMinValue) m_ReversCheckQueue.push_back(step);
    if (std::ssize(m_ReversCheckQueue) > m_ReversCheckFramesCount) m_ReversCheckQueue.pop_front();
}

void ContainerBlocks::OnEndDrag(const PointerEvent&) {
    const int direction = GetAutoMoveDirection();
    const int index = Clamped(m_CurrentIndex - direction);
    Log::Info("Direction = {}, block = {}", direction, index);
    MoveToBlock(index);
}

void ContainerBlocks::Step(int pages) {
    MoveToBlock(m_CurrentIndex + pages);
    ValidateView();
}

void ContainerBlocks::AtMoveEnd() {
    ValidateView();
    OnChangePage(m_CurrentIndex);
}

int ContainerBlocks::GetAutoMoveDirection() const {
    Log::Info("Total Drag Sum = {}", m_TotalDragSum);
    if (std::abs(m_TotalDragSum) < m_TotalDragTrashold) {
        Log::Info("Ease stay at place");
        return 0;
    }
    const float recent = std::accumulate(m_ReversCheckQueue.begin(), m_ReversCheckQueue.end(), 0.0f);
    const int direction = Sign(m_TotalDragSum);
    Log::Info("lastFramesSign = {}, totalDragSign = {}, lastFramesDrag = {}", Sign(recent), direction, recent);
    if (Sign(recent) != direction && std::abs(recent) >= m_ReversCheckDragTrashold) {
        Log::Info("Stay by revers");
        return 0;
    }
    Log::Info("Ease move next");
    return direction;
}

int ContainerBlocks::Clamped(int index) const { return std::max(std::min(index, m_Pages->GetCountPages() - 1), 0); }

void ContainerBlocks::ValidateView() const {
    m_LeftArrow->SetActive(m_CurrentIndex > 0);
    m_RightArrow->SetActive(m_CurrentIndex < m_Pages->GetCountPages() - 1);
}

} // namespace qb

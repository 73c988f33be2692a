/*
 * Pages the shop's strip by arrows, swipes and direct jumps. Each route settles on a page type,
 * works out where that page lies and puts the strip at the negated position, at once or by a
 * slide. The current type and the one move tween are shared by all routes, so a jump, a slide or a
 * drag first kills the slide under way. A page's own scroll takes up and down drags itself and
 * passes sideways ones to the same three drag steps that the strip uses.
 */
#include "shop/window/container_shop_blocks.hpp"

#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "shop/hub/shop_festival.hpp"

namespace qb {

REGISTER(ShopBlock);
REGISTER(ContainerShopBlocks);
REGISTER(ShopPageScroll);

// Scales by height alone: on a canvas 1000 units high and a screen of 2000 pixels, a drag of 10
// pixels moves the strip 5 units.
float ToInterfaceUnits(float pixels) { return pixels * Canvas::kHeight / Screen::Size().y; }

void ContainerShopBlocks::Init(Ref<IShopFestival> festival) {
    m_Festival = std::move(festival);
    // Clears earlier handlers, so that a repeated Init doesn't make one tap move two pages.
    leftArrow->OnClick.UnsubscribeAll(this);
    rightArrow->OnClick.UnsubscribeAll(this);
    leftArrow->OnClick.Subscribe(this, [this] {
        MoveToBlock(GetPreviousType());
        // The slide itself refreshes the arrows only when it completes; this does so at the tap.
        ValidateView();
    });
    rightArrow->OnClick.Subscribe(this, [this] {
        MoveToBlock(GetNextType());
        ValidateView();
    });
    RecomputeFirstBlock();
    m_LastBlockType = ShopBlockType::Purchase;
}

void ContainerShopBlocks::RecomputeFirstBlock() {
    const bool eventRuns = m_Festival && m_Festival->IsInProgress();
    // Without an event page to lead to, the first page keeps its left arrow hidden during an event too.
    const auto active = ActiveShopBlocks();
    const bool hasEventPage =
        std::ranges::find(active, ShopBlockType::Event, &ShopBlock::GetShopBlockType) != active.end();
    m_FirstBlockType = eventRuns && hasEventPage ? ShopBlockType::Event : ShopBlockType::Main;
}

void ContainerShopBlocks::OnOpenWindow(ShopBlockType type) {
    RecomputeFirstBlock();
    currentType = type;
    // May change currentType to the first active page, so the lines below use currentType and not
    // the argument.
    currentBlock = GetCurrent();
    ValidateView();
    OpenAtBlock(currentType);
    StartedMoveToBlock(currentType);
}

void ContainerShopBlocks::OpenAtBlock(ShopBlockType type) {
    KillMoveTween();
    Node& strip = Strip();
    // The strip moves against the page: one at x 1080, at scale 1, is brought into view by putting
    // the strip at -1080.
    strip.SetLocalPosition({-GetBlockPosition(type), strip.LocalPosition().y});
}

void ContainerShopBlocks::MoveToBlock(ShopBlockType type) {
    KillMoveTween();
    currentType = type;
    currentBlock = GetCurrent();
    moveTween = TweenHelper::TweenDOLocalMoveX(Ref<Node>(&Strip()), -GetBlockPosition(currentType), autoMoveDuration)
                    .SetLink(this)
                    .OnComplete({this, [this] {
                                     ValidateView();
                                     moveTween = {};
                                 }});
    StartedMoveToBlock(currentType);
}

std::vector<Ref<ShopBlock>> ContainerShopBlocks::ActiveShopBlocks() const {
    std::vector<Ref<ShopBlock>> active;
    for (const Ref<ShopBlock>& block : m_ShopBlocks)
        if (block && block->IsActive()) active.push_back(block);
    return active;
}

float ContainerShopBlocks::GetBlockPosition(ShopBlockType type) const {
    // Searches inactive pages too, and gives 0 for a type that has no page. The strip's scale
    // counts because a page's x is measured inside the strip: 1000 at scale 0.5 is 500 outside.
    for (const Ref<ShopBlock>& block : m_ShopBlocks)
        if (block && block->GetShopBlockType() == type) return block->PositionX() * Strip().LocalScale().x;
    return 0;
}

Ref<ShopBlock> ContainerShopBlocks::GetCurrent() {
    const auto active = ActiveShopBlocks();
    for (const Ref<ShopBlock>& block : active)
        if (block->GetShopBlockType() == currentType) return block;
    if (active.empty()) {
        Log::Warning("shopBlock is null");
        return nullptr;
    }
    // Keeps the type in step with the fallback page. With no active page at all, the type stays as
    // it was.
    currentType = active.front()->GetShopBlockType();
    return active.front();
}

Ref<ShopBlock> ContainerShopBlocks::GetPreviousBlock() const {
    const auto active = ActiveShopBlocks();
    if (active.empty()) return nullptr;
    const auto at = std::ranges::find(active, currentType, &ShopBlock::GetShopBlockType);
    // At the first page the answer is that page itself, so a swipe past the end slides back into
    // place.
    if (at == active.end() || at == active.begin()) return active.front();
    return *(at - 1);
}

Ref<ShopBlock> ContainerShopBlocks::GetNextBlock() const {
    const auto active = ActiveShopBlocks();
    if (active.empty()) return nullptr;
    const auto at = std::ranges::find(active, currentType, &ShopBlock::GetShopBlockType);
    if (at == active.end()) return active.front();
    if (at + 1 == active.end()) return active.back();
    return *(at + 1);
}

ShopBlockType ContainerShopBlocks::GetPreviousType() const {
    const auto block = GetPreviousBlock();
    return block ? block->GetShopBlockType() : currentType;
}

ShopBlockType ContainerShopBlocks::GetNextType() const {
    const auto block = GetNextBlock();
    return block ? block->GetShopBlockType() : currentType;
}

void ContainerShopBlocks::ValidateView() const {
    leftArrow->SetActive(currentType != m_FirstBlockType);
    rightArrow->SetActive(currentType != m_LastBlockType);
}

Node& ContainerShopBlocks::Strip() const { return const_cast<Node&>(GetNode()); }

void ContainerShopBlocks::AtStartDrag() {
    swipe.Start();
    KillMoveTween();
}

void ContainerShopBlocks::OnDrag(const PointerEvent& event) { AtDrag(ToInterfaceUnits(event.delta.x)); }

void ContainerShopBlocks::AtDrag(float dx) {
    Node& strip = Strip();
    strip.SetLocalPosition(strip.LocalPosition() + Vec2{dx, 0});
    swipe.Step(dx);
}

void ContainerShopBlocks::AtEndDrag() {
    const int direction = swipe.Direction();
    // Dragging to the right uncovers the page on the left, hence the previous one. A direction of
    // 0 slides the strip back to the current page from wherever the drag left it.
    const ShopBlockType target = direction > 0 ? GetPreviousType() : direction < 0 ? GetNextType() : currentType;
    Log::Info("Direction = {}, block = {}", direction, EnumName(target));
    MoveToBlock(target);
}

void ShopPageScroll::OnBeginDrag(const PointerEvent& event) {
    const Vec2 moved = event.position - event.pressPosition;
    if (!m_Pager) m_Pager = GetNode().GetComponentInParent<ContainerShopBlocks>();
    // Decided once, for the whole drag, from the movement since the press: (12, -5) pages, while
    // (5, 5) scrolls, as a tie is not sideways.
    m_IsPaging = m_Pager && std::abs(moved.x) > std::abs(moved.y);
    if (!m_IsPaging) return ScrollRect::OnBeginDrag(event);
    m_Pager->AtStartDrag();
}

void ShopPageScroll::OnDrag(const PointerEvent& event) {
    if (!m_IsPaging) return ScrollRect::OnDrag(event);
    // AtDrag expects interface units, so the pixels are converted here.
    m_Pager->AtDrag(ToInterfaceUnits(event.delta.x));
}

void ShopPageScroll::OnEndDrag(const PointerEvent& event) {
    if (!m_IsPaging) return ScrollRect::OnEndDrag(event);
    m_IsPaging = false;
    m_Pager->AtEndDrag();
}

} // namespace qb

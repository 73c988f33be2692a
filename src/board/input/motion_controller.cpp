/*
 * Carries one held item from lift to drop. AtStartDrag picks it up, AtDrag records the pointer,
 * LateUpdate moves the item and runs down the quick-drop timer, and AtEndDrag releases it and
 * tries the outcomes in a fixed order. These steps share m_DraggingItem, which Hold sets and
 * Release clears along with the subscription to the item's removal. The held item keeps its cell
 * on the field throughout, so its coordinates still name the tile it came from until an outcome
 * swaps cells or merges.
 */
#include "board/input/motion_controller.hpp"

#include <algorithm>

#include "board/field/gi_master.hpp"
#include "board/marks/tile_frame.hpp"
#include "board/merge/merge_controller.hpp"
#include "board/tiles/tile_controller.hpp"
#include "content/localization/localization.hpp"
#include "services/ads/interstitial_controller.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/effects/selection_effects.hpp"
#include "ui/windows/ui_warning.hpp"

namespace qb {

REGISTER(MotionController, Stage{PhaseC2, 260}, SceneBeanController{});

namespace {

using enum GIModuleType;

/// The marks of orders. What an order wants is never merged away by a miss.
constexpr std::initializer_list<TypeTask> kOrdinalyTasks{TypeTask::Green, TypeTask::Orange};

// Ends a drop that moved nothing. The event matters as much as the flight: SelectionController
// selects the item on it, after the start of the drag has cleared the selection.
void FlyBack(const Ref<GameItem>& item) {
    MotionController::SendItemHome(item);
    MotionController::OnItemDragEnd(item);
}

/// The key of a text that tells why two equal items did not merge, where there is something to tell.
std::optional<std::string> MergeWarning(const GameItem& item, const GameItem& target) {
    if (item.Key() != target.Key()) return std::nullopt;
    if (auto reason = target.BlockReason(Merge)) return reason;
    if (auto reason = item.BlockReason(Merge)) return reason;

    // Reached only when neither item gives a reason of its own. Boosters and items in bubbles get
    // no text, and neither do items below the end of their chain; DropOnItem then goes on to
    // moving the item.
    const bool isBooster = item.Config()->HasModule(Doubler) || item.Config()->HasModule(Joker);
    const bool hasBubble = item.HasBox(Bubble) || target.HasBox(Bubble);
    if (isBooster || hasBubble ||
        !Require(World::Find<IChainTops>(Search::All), "the collection").IsLastInCollection(target.Key()))
        return std::nullopt;
    return "field_max";
}

/// A quick drop prefers plain items, then marked ones, then buildings.
int SmartMergeCost(const Ref<GameItem>& target) {
    // A plain item costs 0, a marked one 9, a TakeOver one 10 and one that is both 19.
    // FindSmartTarget takes the lowest.
    return (target->HasTaskMark() ? 9 : 0) + (target->Config()->HasModule(TakeOver) ? 10 : 0);
}

} // namespace

void MotionController::Preload() {
    Controller::Preload();
    GIMaster::OnSwap.Subscribe(this, &MotionController::AtItemSwapped);
}

void MotionController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_EmptyListeners = WithRole<ITileBecomesEmptyListener>(controllers);
    m_DragCatchers = WithRole<IGIDropCatcher>(controllers);
    m_InputBlockers = WithRole<IInputBlocker>(controllers);
    m_SpecialTiles = World::Find<ISpecialTiles>();
}

void MotionController::SwapPoints(Point first, Point second) {
    // The cells change first, because SendItemHome flies each item to the coordinates it has by
    // then. Either cell may be empty.
    GIMaster::Field()->SwapCells(first, second);
    for (const Point point : {second, first}) {
        if (const Ref<GameItem> item = GIMaster::GetItemAt(point)) SendItemHome(item);
    }
}

void MotionController::SendItemHome(const Ref<GameItem>& item) {
    // The frame stays off during the flight; the callback handed to DoFlyTo turns it on again.
    RuleGameItemFrame::DeactivateFrame(item);
    item->DoFlyTo(TileController::GetPosition(item->Coordinates()),
                  {item, [item] { RuleGameItemFrame::ActivateFrame(item); }});
}

void MotionController::SendTileBecomesEmpty(Point point) const {
    for (const auto& listener : m_EmptyListeners) listener->AtTileBecomesEmpty(point);
}

// Holding an item.

void MotionController::AtStartDrag(Vec2 position, Vec2 initDragPosition) {
    if (std::ranges::any_of(m_InputBlockers, [](const auto& blocker) { return blocker->BlocksClick(); })) return;
    // Looks where the press was, since the pointer has already travelled the drag threshold and
    // may be over a neighbour.
    const Ref<GameItem> item = GIMaster::GetItemUnder(initDragPosition);
    if (!item) return;
    if (!item->AllowMotion()) return RefuseMotion(*item);
    // Both targets are set before the item is held, so that LateUpdate does not pull it towards
    // the place where the last drag ended.
    m_DragTarget = position;
    m_DragTargetPoint = item->Coordinates();
    Hold(item);
    OnItemBecomesDrag(item);
}

void MotionController::AtDrag(Vec2 position, Vec2) {
    if (!IsDragging()) return;
    m_DragTarget = position;
    // Only entering another tile restarts the timer. Off the field the last tile is kept, which
    // lets a drop beyond the edge still look for partners around it.
    if (const auto point = TileController::TryGetPoint(position); point && point != m_DragTargetPoint) {
        m_DragTargetPoint = *point;
        m_SmartMergeTime = smartMergeMaxTime;
    }
    OnItemDrag(m_DraggingItem, position);
}

/// Late, so that the item follows this frame's pointer and not the last one's.
void MotionController::LateUpdate() {
    if (!IsDragging()) return;
    m_SmartMergeTime -= Time::Delta();
    m_DraggingItem->LerpTo(m_DragTarget);
}

// Also used when a swap puts a new item under the finger. Each Hold needs a Release to undo the
// flag and the subscription.
void MotionController::Hold(const Ref<GameItem>& item) {
    m_DraggingItem = item;
    item->OnRemoving.Subscribe(this, &MotionController::AtDraggedItemRemoving);
    RuleGameItemFrame::DeactivateFrame(item);
    item->SetDragged(true);
}

void MotionController::RefuseMotion(GameItem& item) const {
    item.AppendOuterTween(pingTweenBuilder->BuildLockTween(item.IconRenderer()->GetNode()));
    // The hint brings the tap's sound; an item that is only on its way somewhere has none.
    const auto blocker = item.GetBox<IMotionBlockerReasonable>();
    if (!blocker) return SoundController::Instance()->PlaySound("tap");
    UIWarning::Show(Localize(blocker->MotionBlockReason()), item.Position(), UIWarning::kBoardWarningSize);
}

Ref<GameItem> MotionController::Release() {
    // The field is emptied first, so IsDragging is already false for listeners of the release.
    // Unsubscribing matters too: a merge that later removes the item would otherwise call Release
    // again, with no item to release.
    const Ref<GameItem> item = std::exchange(m_DraggingItem, nullptr);
    item->OnRemoving.UnsubscribeAll(this);
    OnItemDragReleased(item);
    item->SetDragged(false);
    return item;
}

void MotionController::AtDraggedItemRemoving(Ref<GameItem> item) {
    // In a swap the hold is kept, because AtItemSwapped then passes the drag on to the new item.
    if (!GIMaster::IsBeingSwapped(item)) Release();
}

void MotionController::AtItemSwapped(Ref<GameItem> oldItem, Ref<GameItem> newItem) {
    if (oldItem != m_DraggingItem) return;
    // A replacement that is itself on its way out cannot be held, so the drag ends here without an
    // outcome.
    if (newItem->IsRemovingNow()) {
        Release();
        return;
    }
    Hold(newItem);
    newItem->SetPosition(oldItem->Position());
    // Repeats a move at the old item's place, so that listeners of OnItemDrag hear of the new item
    // without waiting for the pointer.
    AtDrag(oldItem->Position(), {});
}

// The outcomes of a drop.

void MotionController::AtEndDrag(Vec2 position) {
    // A drag may well have no item: it began on an empty place, was refused or blocked, or lost
    // its item on the way.
    if (!IsDragging()) return;
    const Ref<GameItem> item = Release();
    m_InterstitialController->AddTap();
    // Listeners of the release may have removed the item, so this is checked before any catcher or
    // tile gets it.
    if (item->IsRemovingNow() || TryCatch(item)) return;

    const std::optional<Point> point = TileController::TryGetPoint(position);
    // Off the field only a quick merge can save the drop. The item's own tile must be ruled out
    // before GetItemAt is asked, as the item still stands there and would become its own target.
    if (!point) {
        if (!TrySmartMerge(item)) FlyBack(item);
    } else if (point == item->Coordinates()) {
        FlyBack(item);
    } else if (const Ref<GameItem> target = GIMaster::GetItemAt(*point)) {
        DropOnItem(item, target);
    } else {
        Exchange(item, *point);
    }
}

// True means that the drop is dealt with, even when the field keeps the item and it flies back
// instead of being caught. Only the first catcher that wants the item is used.
bool MotionController::TryCatch(const Ref<GameItem>& item) const {
    const auto catcher = std::ranges::find_if(m_DragCatchers, [&](auto& each) { return each->IsCatchesDrop(item); });
    if (catcher == m_DragCatchers.end()) return false;
    if (GIMaster::Field()->IsKept(*item)) {
        FlyBack(item);
    } else {
        (*catcher)->CatchDrop(item);
    }
    return true;
}

void MotionController::DropOnItem(const Ref<GameItem>& item, const Ref<GameItem>& target) const {
    // The quick merge comes before the merge with the item under the pointer. If that one costs 9
    // and an equal plain neighbour costs 0, a quick drop takes the neighbour; once the timer has
    // run out, only the item under the pointer counts.
    if (TryBooster(item, target, true) || TrySmartMerge(item)) return;

    if (MergeController::Instance()->CanBeMerged(target, item)) {
        MergeInto(item, target);
    } else if (const auto warning = MergeWarning(*item, *target)) {
        UIWarning::Show(Localize(*warning), target->Position(), UIWarning::kBoardWarningSize);
        FlyBack(item);
    } else if (!target->AllowMotion()) {
        // Without a merge the target has to make room, so one that may not move sends the item
        // back. A full field has no spare tile to push the target to, which leaves trading places.
        FlyBack(item);
    } else if (GIMaster::Field()->IsFull()) {
        Exchange(item, target->Coordinates());
    } else {
        Displace(item, target);
    }
}

bool MotionController::TryBooster(const Ref<GameItem>& item, const Ref<GameItem>& target, bool includeRewind) const {
    const Ref<IBoosterController> booster = MergeController::Instance()->FindBooster(item, target, includeRewind);
    if (!booster) return false;

    // Read before the merge, which may use up the item.
    const Point from = item->Coordinates();
    booster->Merge(item, target);
    // After a Splitter or Doubler, a surviving item goes home without OnItemDragEnd, so this drop
    // does not select it. After other boosters FlyBack raises the event.
    if (booster->BoosterType() == Splitter || booster->BoosterType() == Doubler) {
        if (!item->IsRemovingNow()) SendItemHome(item);
        SendTileBecomesEmpty(from);
    } else if (!item->IsRemovingNow()) {
        FlyBack(item);
    }
    return true;
}

bool MotionController::TrySmartMerge(const Ref<GameItem>& item) const {
    const Ref<GameItem> target = m_SmartMergeTime > 0 ? FindSmartTarget(item) : nullptr;
    if (!target) return false;
    // Jokers, splitters and doublers are never the target of a quick merge; they have to be hit by
    // a normal drop.
    const GIConfig& type = *target->Config();
    if (type.HasModule(Joker) || type.HasModule(Splitter) || type.HasModule(Doubler)) return false;

    if (!TryBooster(item, target, false)) MergeInto(item, target);
    return true;
}

Ref<GameItem> MotionController::FindSmartTarget(const Ref<GameItem>& item) const {
    std::vector<Point> points = GIMaster::Field()->GetNotEmptyTilesDonut(m_DragTargetPoint);
    points.push_back(m_DragTargetPoint);

    Ref<GameItem> best;
    for (const Point point : points) {
        const Ref<GameItem> other = GIMaster::GetItemAt(point);
        // The held item still occupies its cell and may be among these points, so it is skipped.
        if (!other || other == item || other->HasAnyTaskMarksByTypes(kOrdinalyTasks)) continue;
        if (!MergeController::Instance()->CanBeMerged(other, item)) continue;
        // The strict comparison keeps the earliest of several equally cheap partners.
        if (!best || SmartMergeCost(other) < SmartMergeCost(best)) best = other;
    }
    return best;
}

void MotionController::MergeInto(const Ref<GameItem>& item, const Ref<GameItem>& target) const {
    const Point from = item->Coordinates();
    MergeController::Instance()->Merge(item, target);
    SendTileBecomesEmpty(from);
}

// Pushes the target to a free tile and puts the item in its place. With the item on (0,0), the
// target on (1,0) and (2,0) free, the first swap moves the target to (2,0) and the second moves
// the item to (1,0). In the reverse order the item would end on (2,0) and the target on (0,0).
void MotionController::Displace(const Ref<GameItem>& item, const Ref<GameItem>& target) const {
    const Point from = item->Coordinates();
    const Point point = target->Coordinates();
    const Point aside =
        TileAccepts(item, point) ? GIMaster::Field()->GetNearEmptyPointWithSpecialLogic(point, *target->Data()) : point;
    // The target's own tile stands for "no way": here it is the result when the tile does not
    // accept the item.
    if (aside == point) return FlyBack(item);

    SwapPoints(point, aside);
    SwapPoints(from, point);
    // Raised after both swaps, so that listeners find the two items at their final coordinates.
    OnItemMovedFrom(target, point);
    OnItemMovedFrom(item, from);
    OnItemDragEnd(item);
    if (const auto box = target->GetBox<IPlacementAware>()) box->ValidateAbleToBeingHere();
}

void MotionController::Exchange(const Ref<GameItem>& item, Point point) const {
    const Point from = item->Coordinates();
    const Ref<GameItem> target = GIMaster::GetItemAt(point);
    // The tile may be empty, and then this is a plain move. Otherwise both tiles must accept their
    // new items before anything changes.
    if (!TileAccepts(item, point) || (target && !TileAccepts(target, from))) return FlyBack(item);

    SwapPoints(from, point);
    SendTileBecomesEmpty(from);
    OnItemMovedFrom(item, from);
    OnItemDragEnd(item);
}

bool MotionController::TileAccepts(const Ref<GameItem>& item, Point point) const {
    // In a scene without special tiles, every tile accepts every item.
    return !m_SpecialTiles || m_SpecialTiles->ValidateSpecialTiles(item, point);
}

} // namespace qb

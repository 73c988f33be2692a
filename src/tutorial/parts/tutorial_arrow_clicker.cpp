/*
 * Three step parts that keep a tutorial hand on board items or scene objects while their step
 * runs. Init subscribes to the field's events and then looks for something to point at. When a
 * pointed item is removed, the part searches again, and End unsubscribes and takes the hand away.
 * The two click parts ask the TutorialController for their arrow and may get none, while the pair
 * part creates its own drag arrow. An item that gains or loses the hand gets OnBlockActionChange
 * while it is still on the field, and PointedItems tells which items are pointed at.
 */
#include "tutorial/parts/tutorial_arrow_clicker.hpp"

#include "board/field/gi_master.hpp"
#include "board/input/motion_controller.hpp"
#include "board/tiles/tile_controller.hpp"
#include "tutorial/engine/tutorial.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace qb {

REGISTER(TutorialArrowClicker);
REGISTER(TutorialArrowClickerGI);
REGISTER(TutorialArrowDraggerGIPair);

namespace {

// Gives up the glows while the arrow still exists, then destroys its node. The caller's own
// reference is cleared last, because CreateArrow does nothing while it is set.
void Release(Ref<TutorialArrowClick>& arrow) {
    if (!arrow) return;
    if (const auto controller = TutorialController::Instance()) controller->DropTutorialArrowClick();
    arrow->RemoveGlows();
    arrow->GetNode().Destroy();
    arrow = nullptr;
}

// The part passes itself, so that the controller can weigh its order against others. The result is
// null without a controller or when it grants no arrow, so callers check it before Attach.
Ref<TutorialArrowClick> Granted(ITutorialArrowClicker& clicker) {
    const auto controller = TutorialController::Instance();
    return controller ? controller->CreateArrowClick(clicker) : nullptr;
}

/// Draws the hand on a layer that the scene names, at that order.
void OnLayer(TutorialArrowClick& arrow, const std::string& layerName, int order) {
    // An empty name keeps the sorting that Attach gave. Callers run this after Attach, so that a
    // named layer has the last word.
    if (layerName.empty()) return;
    if (const auto layer = Tutorial::LayerNamed(layerName))
        Tutorial::SetSorting(arrow.View()->GetNode(), *layer, order);
}

bool IsFree(const GameItem& item) { return !item.IsLocked() && !item.IsBubbled() && !item.IsRemovingNow(); }

} // namespace

void TutorialArrowClicker::Init() {
    // Without a field the part still works for a plain scene object; it only hears of no removals.
    if (const auto field = GIMaster::Field())
        field->OnItemRemoved.Subscribe(this, &TutorialArrowClicker::AtItemRemoved);
    CreateArrow();
}

void TutorialArrowClicker::CreateArrow() {
    const Ref<Node> found = Tutorial::Recognize(target);
    // An inactive target gets no hand, and an arrow already held is kept rather than replaced.
    if (!found || !found->IsActive() || arrow) return;
    arrow = Granted(*this);
    if (!arrow) return;
    // The leading true makes the hand follow the target's active state whatever the scene sets;
    // the last false leaves it off the overlay's layer.
    arrow->Attach(found, offset, orderOffset, {true, listenPosition, listenPositionX, listenAlpha}, false);
    OnLayer(*arrow, certainLayer, orderOffset);
    arrow->GetNode().SetLocalScale(arrowSize);
    // PointedItem reads the arrow's target, so this can come only after Attach. It is null when
    // the target is not a board item.
    if (const Ref<GameItem> item = PointedItem()) item->OnBlockActionChange(item);
}

Ref<GameItem> TutorialArrowClicker::PointedItem() const {
    const Ref<Node> pointed = arrow ? arrow->Target() : nullptr;
    return pointed ? pointed->GetComponent<GameItem>() : nullptr;
}

GIKey TutorialArrowClicker::PointedKey() const {
    const Ref<GameItem> item = PointedItem();
    return item ? item->Key() : GIKey();
}

std::vector<Ref<GameItem>> TutorialArrowClicker::PointedItems() const {
    const Ref<GameItem> item = PointedItem();
    // An item on its way out is no longer reported, even while the arrow still stands over it.
    if (!item || item->IsRemovingNow()) return {};
    return {item};
}

void TutorialArrowClicker::AtItemRemoved(Ref<GameItem> item) {
    // With no arrow PointedItem is null, so removals of other items do not start a new search.
    if (item != PointedItem()) return;
    Release(arrow);
    CreateArrow();
}

void TutorialArrowClicker::End() {
    if (const auto field = GIMaster::Field()) field->OnItemRemoved.UnsubscribeAll(this);
    ForceDestroy();
}

// Reads the item before Release, since it is reachable only through the arrow. The item is
// notified afterwards, when PointedItems is already empty. Subscriptions stay, but a later removal
// matches nothing and so brings no arrow back.
void TutorialArrowClicker::ForceDestroy() {
    const Ref<GameItem> item = PointedItem();
    Release(arrow);
    if (item) item->OnBlockActionChange(item);
}

void TutorialArrowClickerGI::Init() {
    // Set before CreateArrow, which notifies the item: PointedItems returns nothing while this is
    // false.
    m_IsRunning = true;
    if (const auto field = GIMaster::Field()) {
        field->OnItemCreated.Subscribe(this, &TutorialArrowClickerGI::AtItemCreated);
        field->OnItemRemoved.Subscribe(this, &TutorialArrowClickerGI::AtItemRemoved);
    }
    CreateArrow();
}

void TutorialArrowClickerGI::CreateArrow() {
    if (arrow || !GIMaster::Field()) return;
    const auto items = GIMaster::Field()->FindItems(GIKey::Parse(key), true);
    // Takes the first match in the order FindItems gives; locked, bubbled and departing items are
    // passed over.
    const auto first = std::ranges::find_if(items, [](const auto& item) { return IsFree(*item); });
    if (first == items.end()) return;
    arrow = Granted(*this);
    if (!arrow) return;
    arrow->Attach(Ref((*first)->GetNode()), offset, orderOffset,
                  {listenActive, listenPosition, listenPositionX, listenAlpha}, needChangeOreder);
    OnLayer(*arrow, overrideLayer, orderOffset);
    arrow->GetNode().SetLocalScale(arrowSize);
    // Stored before the notification, so that a listener asking PointedItems already finds the
    // item.
    m_Item = *first;
    m_Item->OnBlockActionChange(m_Item);
}

void TutorialArrowClickerGI::AtItemCreated(Ref<GameItem> item) {
    // The new item only triggers a fresh search. If it is locked or bubbled, it is passed over and
    // the hand may still have nothing to show.
    if (!arrow && item->Key() == PointedKey()) CreateArrow();
}

void TutorialArrowClickerGI::AtItemRemoved(Ref<GameItem> item) {
    if (item != m_Item) return;
    Release(arrow);
    // Cleared before the new search, so that when no free item is left nothing stays pointed at.
    m_Item = nullptr;
    CreateArrow();
}

std::vector<Ref<GameItem>> TutorialArrowClickerGI::PointedItems() const {
    if (!m_IsRunning || !arrow || !m_Item) return {};
    return {m_Item};
}

void TutorialArrowClickerGI::End() {
    // Cleared first, so that the notification in Forget finds PointedItems empty.
    m_IsRunning = false;
    if (const auto field = GIMaster::Field()) {
        field->OnItemCreated.UnsubscribeAll(this);
        field->OnItemRemoved.UnsubscribeAll(this);
    }
    Release(arrow);
    Forget();
}

void TutorialArrowClickerGI::Forget() {
    // The exchange empties m_Item before the item is told, so a listener does not see it as still
    // pointed at.
    if (const Ref<GameItem> item = std::exchange(m_Item, nullptr)) item->OnBlockActionChange(item);
}

void TutorialArrowDraggerGIPair::Init() {
    m_IsRunning = true;
    m_IsPairExisting = false;
    const auto field = GIMaster::Field();
    if (!field) return;
    field->OnItemCreated.Subscribe(this, &TutorialArrowDraggerGIPair::AtItemCreated);
    field->OnItemRemoved.Subscribe(this, &TutorialArrowDraggerGIPair::AtItemRemoved);
    MotionController::OnItemBecomesDrag.Subscribe(this, &TutorialArrowDraggerGIPair::AtDragStart);
    MotionController::OnItemDragEnd.Subscribe(this, &TutorialArrowDraggerGIPair::AtDragEnd);
    // At the start of the step the pair is shown at once, without waiting for landings; SetArrow
    // places the items on their tiles.
    Aim(false);
}

void TutorialArrowDraggerGIPair::Aim(bool awaitsLanding) {
    m_NeedsAim = false;
    std::vector<Ref<GameItem>> pair;
    for (const auto& item : GIMaster::Field()->FindItems(GIKey::Parse(pairKey), true)) {
        // Looser than IsFree: an item that is locked but not hard locked stays, since it can still
        // be the second of a pair.
        if (!item->IsHardLocked() && !item->IsBubbled() && !item->IsRemovingNow()) pair.push_back(item);
    }
    // Two webbed items cannot be merged with each other: free ones come first, and one of the pair must be free.
    std::ranges::stable_partition(pair, [](const auto& item) { return !item->IsLocked(); });
    // After the partition a locked first item means that none is free. For A locked, B free, C
    // locked the order is B, A, C, and the pair is B with A. The size is tested first, so that
    // pair[0] exists.
    if (pair.size() < 2 || pair[0]->IsLocked()) return SetPair(nullptr, nullptr);
    // One that comes from a producer or a merge is shown once it has landed.
    const auto isLanding = [](const Ref<GameItem>& item) { return item->IsAppearing() || item->IsAnimatingMotion(); };
    if (awaitsLanding && (isLanding(pair[0]) || isLanding(pair[1]))) {
        // Update calls Aim again on the next frame, until both items have landed or another pair
        // is found.
        m_NeedsAim = true;
        return;
    }
    SetPair(pair[0], pair[1]);
}

void TutorialArrowDraggerGIPair::SetPair(Ref<GameItem> from, Ref<GameItem> to) {
    if (m_IsPairExisting && from == m_From && to == m_To) return;
    // Both exchanges happen before the loop body runs, so the old items are compared with the
    // complete new pair. Going from A, B to B, C notifies only A here; B and C are notified at the
    // end.
    for (const Ref<GameItem>& old : {std::exchange(m_From, from), std::exchange(m_To, to)}) {
        if (old && old != m_From && old != m_To) old->OnBlockActionChange(old);
    }
    m_IsPairExisting = m_From && m_To;
    if (!m_IsPairExisting) {
        if (m_Arrow) m_Arrow->GetNode().Destroy();
        m_Arrow = nullptr;
        return;
    }
    if (!m_Arrow) m_Arrow = TutorialArrowDrag::Create();
    // The arrow is reused from pair to pair and may have been hidden by a drag of the former one.
    m_Arrow->Enable();
    SetArrow();
    m_From->OnBlockActionChange(m_From);
    m_To->OnBlockActionChange(m_To);
}

void TutorialArrowDraggerGIPair::Update() {
    if (m_NeedsAim) Aim();
}

void TutorialArrowDraggerGIPair::AtItemCreated(Ref<GameItem> item) {
    if (!m_IsPairExisting && item->Key() == PointedKey()) Aim();
}

void TutorialArrowDraggerGIPair::AtItemRemoved(Ref<GameItem> item) {
    if (item == m_From || item == m_To) Aim();
}

std::vector<Ref<GameItem>> TutorialArrowDraggerGIPair::PointedItems() const {
    if (!m_IsRunning || !m_IsPairExisting) return {};
    return {m_From, m_To};
}

void TutorialArrowDraggerGIPair::SetArrow() {
    if (!m_From || !m_To || !m_Arrow) return;
    // Locks can change between a search and a later drag, so the start is checked again here: a
    // locked item should be the one merged onto, not the one carried.
    if (m_From->IsLocked()) std::swap(m_From, m_To);
    // The tiles are remembered so that AtDragEnd can tell whether either item has moved since.
    m_FromPoint = m_From->Coordinates();
    m_ToPoint = m_To->Coordinates();
    // Items still landing from a move are put on their tiles first.
    m_From->GetNode().SetPosition(TileController::GetPosition(m_FromPoint));
    m_To->GetNode().SetPosition(TileController::GetPosition(m_ToPoint));
    m_Arrow->Attach(Ref(m_From->GetNode()), Ref(m_To->GetNode()), offset, offset, orderOffset);
    m_Arrow->GetNode().SetLocalScale(arrowSize);
}

void TutorialArrowDraggerGIPair::AtDragStart(Ref<GameItem> item) {
    // Only the hand is hidden. The pair stays, so PointedItems keeps reporting both items during
    // the drag.
    if (m_Arrow && (item == m_From || item == m_To)) m_Arrow->Disable();
}

void TutorialArrowDraggerGIPair::AtDragEnd(Ref<GameItem> item) {
    if (!m_IsPairExisting || !m_Arrow) return;
    // A drop of a third item matters too if it displaced one of the pair: with m_FromPoint at 2, 3
    // and the item now at 4, 3 the arrow is set again. A drop that concerns neither item is
    // ignored.
    const bool moved = m_From->Coordinates() != m_FromPoint || m_To->Coordinates() != m_ToPoint;
    if (!moved && item != m_From && item != m_To) return;
    m_Arrow->Enable();
    SetArrow();
}

void TutorialArrowDraggerGIPair::End() {
    if (!m_IsRunning) return;
    m_IsRunning = false;
    m_NeedsAim = false;
    if (const auto field = GIMaster::Field()) {
        field->OnItemCreated.UnsubscribeAll(this);
        field->OnItemRemoved.UnsubscribeAll(this);
    }
    // These events are static and do not depend on the field, so they are unsubscribed even when
    // the field is gone.
    MotionController::OnItemBecomesDrag.UnsubscribeAll(this);
    MotionController::OnItemDragEnd.UnsubscribeAll(this);
    // Destroys the arrow and notifies both items; m_IsRunning is already false, so PointedItems is
    // empty by then.
    SetPair(nullptr, nullptr);
}

} // namespace qb

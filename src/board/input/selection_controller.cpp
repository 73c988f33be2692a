/*
 * Keeps at most one selected item and decides what a tap does to it. AtClick finds the item under
 * the pointer; a new one is selected, while the selected one goes to Interact, whose result leads
 * to Select, Deselect or no change. Select and Deselect keep m_Selected, the selection object and
 * OnSelectionChange in step. The start of a drag arrives as a listener call, its end through
 * MotionController's static event, to which Init subscribes.
 */
#include "board/input/selection_controller.hpp"

#include <algorithm>

#include "board/field/gi_master.hpp"
#include "board/input/motion_controller.hpp"
#include "board/tiles/tile_controller.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/effects/selection_effects.hpp"
#include "ui/windows/ui_warning.hpp"

namespace qb {

REGISTER(SelectionController, Stage{PhaseC2, 10});

void SelectionController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    for (const auto& controller : WithRole<IClickInteractionController>(controllers)) {
        m_InteractionControllers.Add(controller->ModuleType(), controller);
    }
    m_InputBlockers = WithRole<IInputBlocker>(controllers);
}

void SelectionController::Init() { MotionController::OnItemDragEnd.Subscribe(this, &SelectionController::Select); }

void SelectionController::AtClick(Vec2 position, Vec2) {
    const Ref<GameItem> item = GIMaster::GetItemUnder(position);
    if (!item || IsTapBlocked(*item)) return;

    const bool isNew = item != m_Selected;
    const ClickResult result = isNew ? ClickResult::Select : Interact(item);
    // Nothing answered the tap, so the selection stays as it is.
    if (result == ClickResult::None) return;
    if (isNew) SoundController::Instance()->PlaySound("tap");
    // Using the item may have replaced it, or used it up.
    const Ref<GameItem> standing = GIMaster::GetItemUnder(position);
    // If the tile is empty by now, even a Select result clears the selection.
    if (result == ClickResult::Select && standing) {
        Select(standing);
    } else {
        Deselect();
    }
}

bool SelectionController::IsTapBlocked(const GameItem& item) const {
    // A tap is stopped only if some blocker is active and the item's key is not among the
    // exceptions.
    return std::ranges::any_of(m_InputBlockers, [](const auto& blocker) { return blocker->BlocksClick(); }) &&
           std::ranges::find(m_BlockExceptions, item.Key()) == m_BlockExceptions.end();
}

ClickResult SelectionController::Interact(const Ref<GameItem>& item) const {
    for (const auto& [type, controller] : m_InteractionControllers) {
        // A controller whose interaction the item does not allow at present is passed over, and
        // the next one gets its chance.
        if (item->Config()->HasModule(type) && item->AllowInteraction(type)) return controller->Interact(item);
    }
    return ClickResult::None;
}

void SelectionController::Select(Ref<GameItem> item) {
    if (item->IsRemovingNow()) return;
    m_Selected = item;

    const auto merge = item->Config()->GetModule<ModuleConfigs::Merge>();
    selectionObject->SetActive(true);
    selectionObject->GetNode().SetPosition(TileController::GetPosition(item->Coordinates()));
    selectionObject->SetSpritePack(merge && merge->canMerge);
    Ping(*item);
    OnSelectionChange(item);
}

void SelectionController::Ping(GameItem& item) const {
    const auto lock = item.Data()->GetModule<ModuleDatas::Locked>();
    // The lock tween needs a strength of at least 1 and a lock that does not set blocksWisible;
    // other items get the normal one.
    const bool isWebbed = lock && lock->strength >= 1 && !lock->blocksWisible;
    Node& icon = item.IconRenderer()->GetNode();
    item.AppendOuterTween(isWebbed ? pingTweenBuilder->BuildLockTween(icon) : pingTweenBuilder->BuildNormalTween(icon));
}

void SelectionController::Refuse(GameItem& item, std::string text) const {
    Ping(item);
    UIWarning::Show(std::move(text), item.Position());
}

void SelectionController::Deselect() {
    // Cleared before the event, so that listeners who read Selected() find it empty.
    m_Selected = nullptr;
    selectionObject->SetActive(false);
    OnSelectionChange(nullptr);
}

void SelectionController::AddItemToIgnoreBlockClick(const std::vector<GIKey>& keys) {
    m_BlockExceptions.insert(m_BlockExceptions.end(), keys.begin(), keys.end());
}

void SelectionController::RemoveItemToIgnoreBlockClick(const std::vector<GIKey>& keys) {
    for (const GIKey& key : keys) {
        const auto found = std::ranges::find(m_BlockExceptions, key);
        // Erases one entry per given key, and passes over keys that are not listed.
        if (found != m_BlockExceptions.end()) m_BlockExceptions.erase(found);
    }
}

} // namespace qb

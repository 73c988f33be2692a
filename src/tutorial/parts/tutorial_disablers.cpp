/*
 * Step parts that switch things when a tutorial step begins and undo or complete it when the step
 * ends, through Init and End. Those that hold the board share one click block in the
 * TutorialController, and several add a cover with a hole and a click exception for the item left
 * usable. Where Init can give up early, m_Holds records that the block was taken, so that End
 * releases only what this part took. Covers made by a routine appear at the end of the frame, and
 * End stops that routine before removing the cover.
 */
#include "tutorial/parts/tutorial_disablers.hpp"

#include "board/field/gi_master.hpp"
#include "board/input/selection_controller.hpp"
#include "board/merge/merge_controller.hpp"
#include "board/tiles/tile_controller.hpp"
#include "content/localization/localization.hpp"
#include "services/analytics/analytic_events.hpp"
#include "tutorial/engine/tutorial.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "ui/effects/rotators.hpp"
#include "ui/windows/ui_master.hpp"
#include "ui/windows/window.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {

REGISTER(TutorialDisabler);
REGISTER(TutorialDisablerAll);
REGISTER(TutorialDisablerMB);
REGISTER(TutorialRotatorActivator);
REGISTER(TutorialHighlighter);
REGISTER(TutorialHideSellButton);
REGISTER(ClickBlocker);
REGISTER(TutorialExecutor);
REGISTER(TutorialDisablerAllExceptItemDynamic);
REGISTER(TutorialDisablerAllExceptItem);
REGISTER(TutorialDisablerWindowClose);
REGISTER(TutorialShadowAlotOfObject);
REGISTER(TutorialDesablerAllShadow);
REGISTER(TutorialTaskMergeDisabler);
REGISTER(TutorialWindowActivator);
REGISTER(TutorialAnalyticEvent);

namespace {

void SetBlocksClick(bool blocks) {
    if (const auto controller = TutorialController::Instance()) controller->SetBlocksClick(blocks);
}

} // namespace

// Finds all targets before switching any, so that hiding one cannot change what a later search
// finds. Targets that are not found are skipped.
void TutorialDisabler::Apply(UseIn moment) const {
    std::vector<Ref<Node>> found;
    for (const auto& target : targets) {
        if (const Ref<Node> node = Tutorial::Recognize(target)) found.push_back(node);
    }
    if (disableIn == moment) {
        for (const auto& node : found) node->SetActive(false);
    }
    // Runs after the disabling, so targets end up active when both settings name the same moment.
    if (enableIn == moment) {
        for (const auto& node : found) node->SetActive(true);
    }
}

void TutorialDisablerMB::Apply(UseIn moment) const {
    if (disableIn == moment) {
        for (const auto& target : targets) {
            if (target) target->SetEnabled(false);
        }
    }
    // As with the nodes, enabling comes second and wins when both settings name the same moment.
    if (enableIn == moment) {
        for (const auto& target : targets) {
            if (target) target->SetEnabled(true);
        }
    }
}

void TutorialRotatorActivator::Apply(UseIn moment) const {
    if (!m_Rotator) return;
    // Init and End pass only Start and End, so a setting of None never matches. If both settings
    // name the same moment, only the activation happens.
    if (m_Activate == moment) {
        m_Rotator->Activate();
    } else if (m_Diactivate == moment) {
        m_Rotator->Deactivate();
    }
}

void TutorialHighlighter::Init() {
    if (!target) return;
    glow = Tutorial::CreateGlow();
    Node& node = glow->GetNode();
    node.SetPosition(target->Position());
    // The offset is added to the local position after the world position is set, so it counts in
    // the units of the glow's parent, not in world units.
    node.SetLocalPosition(node.LocalPosition() + offset);
    node.SetLocalScale(scale);
    // Behind what it lights, when both are on the overlay.
    node.SetAsFirstSibling();
}

void TutorialHighlighter::End() {
    // There is no glow when Init had no target.
    if (glow) glow->GetNode().Destroy();
    glow = nullptr;
}

void TutorialHideSellButton::SetVisible(bool visible) const {
    for (const auto& node : gameObjects) {
        if (node) node->SetActive(visible);
    }
}

void TutorialDisablerAllExceptItemDynamic::Init() {
    const Ref<Node> found = Tutorial::Recognize(sercher);
    // The searcher must find an active node that carries a board item. Otherwise nothing is
    // blocked or covered, and End returns at once.
    const auto item = found && found->IsActive() ? found->GetComponent<GameItem>() : nullptr;
    if (!item) return;
    m_Holds = true;
    SetBlocksClick(true);
    // Kept for End, which must withdraw the exception under the same key even if the item has
    // since gone.
    itemKey = item->Key();
    shadow = TutorialShadow::Create(true)
                 ->SetPosition(TileController::GetPosition(item->Coordinates()))
                 ->SetHoleSize({holeSize, holeSize});
    // The exception is given by key, not by item, while the hole lies over this item alone.
    SelectionController::Instance()->AddItemToIgnoreBlockClick({*itemKey});
}

void TutorialDisablerAllExceptItemDynamic::End() {
    // Guards the shared block: a step that found no item must not release one that it did not
    // take.
    if (!m_Holds) return;
    m_Holds = false;
    SetBlocksClick(false);
    if (shadow) shadow->Remove();
    shadow = nullptr;
    if (const auto selection = SelectionController::Instance(); selection && itemKey) {
        selection->RemoveItemToIgnoreBlockClick({*itemKey});
    }
    itemKey.reset();
}

// Takes the block without any condition, so End can release it without a flag.
void TutorialDisablerAll::Init() { SetBlocksClick(true); }

void TutorialDisablerAll::End() { SetBlocksClick(false); }

void TutorialDisablerAllExceptItem::Init() {
    if (!GIMaster::Field()) return;
    const GIKey key = GIKey::Parse(itemKey);
    const auto items = GIMaster::Field()->FindItems(key, true);
    // Without needFindOpenItems the first match is taken even if it is locked. For an empty list
    // begin equals end, so the one test below covers both ways of searching.
    const auto found = needFindOpenItems
                           ? std::ranges::find_if(items, [](const auto& item) { return !item->IsLocked(); })
                           : items.begin();
    if (found == items.end()) return;
    m_Holds = true;
    SetBlocksClick(true);
    // The position is read now, though the cover comes later; the hole does not follow an item
    // that moves in between.
    m_Pending = StartRoutine(MakeShadow(TileController::GetPosition((*found)->Coordinates())));
    SelectionController::Instance()->AddItemToIgnoreBlockClick({key});
    // Counted so that End can withdraw exactly as many exceptions as were added.
    ++m_Exceptions;
}

// The position is taken by value because the routine outlives the call that starts it; a reference
// to the caller's temporary would dangle after the wait.
Routine TutorialDisablerAllExceptItem::MakeShadow(Vec2 position) {
    co_await EndOfFrame{};
    shadow = TutorialShadow::Create(needLastShadow)->SetPosition(position)->SetHoleSize({holeSize, holeSize});
}

void TutorialDisablerAllExceptItem::End() {
    // A step that ends in the frame it began must not leave a cover behind.
    m_Pending.Stop();
    // Released only if Init took it. The rest of End is harmless after an Init that found nothing,
    // as there is then no cover and the count is zero.
    if (m_Holds) SetBlocksClick(false);
    m_Holds = false;
    if (shadow) shadow->Remove();
    shadow = nullptr;
    if (const auto selection = SelectionController::Instance()) {
        // One removal for each addition; the loop leaves the count at zero, so a second End
        // removes nothing more.
        for (; m_Exceptions > 0; --m_Exceptions) selection->RemoveItemToIgnoreBlockClick({GIKey::Parse(itemKey)});
    }
    m_Exceptions = 0;
}

void TutorialShadowAlotOfObject::Init() {
    // The block is taken even without a board; only the cover, which needs the tiles for its place
    // and size, is then left out.
    m_Holds = true;
    SetBlocksClick(true);
    if (TileController::Instance()) m_Pending = StartRoutine(MakeShadow());
}

Routine TutorialShadowAlotOfObject::MakeShadow() {
    co_await EndOfFrame{};
    const auto tiles = TileController::Instance();
    // A tile's world size in canvas units.
    const float holeSize = tiles->TileSize() * Canvas::kHeight / (2 * UIMaster::MainCamera()->orthographicSize);
    // The orthographic size is half the visible height, so doubling it gives the world height that
    // the canvas height spans. With a tile of 1, a size of 5 and a canvas height of 1000, a tile
    // is 1 * 1000 / 10 = 100 units and the hole is 110 by 600, slightly wider than a tile and six
    // tiles tall.
    shadow = TutorialShadow::Create(needLastShadow)
                 ->SetPosition(tiles->GetColoumnPosition(column))
                 ->SetHoleSize({1.1f * holeSize, 6 * holeSize});
}

void TutorialShadowAlotOfObject::End() {
    // Stopped first, so that a step ending before the frame does gets no cover afterwards.
    m_Pending.Stop();
    if (m_Holds) SetBlocksClick(false);
    m_Holds = false;
    if (shadow) shadow->Remove();
    shadow = nullptr;
}

void TutorialDesablerAllShadow::Init() {
    m_Holds = true;
    SetBlocksClick(true);
    m_Pending = StartRoutine(MakeShadow());
}

Routine TutorialDesablerAllShadow::MakeShadow() {
    co_await EndOfFrame{};
    // The cover needs no position or hole, so unlike the other covers it depends on no tile or
    // item.
    shadow = TutorialShadow::Create(false)->SetShadowForAll();
}

void TutorialDesablerAllShadow::End() {
    m_Pending.Stop();
    if (m_Holds) SetBlocksClick(false);
    m_Holds = false;
    if (shadow) shadow->Remove();
    shadow = nullptr;
}

void TutorialTaskMergeDisabler::Init() {
    const auto merges = MergeController::Instance();
    if (!merges) return;
    // A fresh node for each run, filled with its keys and callback before it is handed over. It
    // stays null without a MergeController, which End takes as nothing to remove.
    node = std::make_shared<BlockMergeNode>();
    for (const std::string& key : notMergableItems) node->keysList.push_back(GIKey::Parse(key));
    node->callback = {this, &TutorialTaskMergeDisabler::AtMergeRefused};
    merges->AddBlockMergeNode(node);
}

void TutorialTaskMergeDisabler::AtMergeRefused(Ref<GameItem>, Ref<GameItem>) {
    // The hint is the scene's one: destroying it would leave the next refusal with none, so it shows anew in place.
    if (hint) hint->ForceRemove();
    hint = Tutorial::CreateHint();
    // Placed before it is shown. The text is localized at each refusal, so it follows the language
    // in use then.
    hint->GetNode().SetAnchoredPosition(hintAnchorPosition);
    hint->ShowHint(Localize(hintText), hintCharacter, true);
}

void TutorialTaskMergeDisabler::End() {
    // The node's callback points at this part, so it is withdrawn when the step ends; refusals
    // then stop as well.
    if (const auto merges = MergeController::Instance(); merges && node) merges->RemoveBlockMergeNode(node);
    node = nullptr;
}

void TutorialDisablerWindowClose::Init() {
    Log::Info("Tutor disable");
    // Lets End restore things only after an Init, and only once.
    m_Holds = true;
    if (const auto windows = WindowsController::Instance()) windows->SetCloseByBackgroundEnabled(false);
    for (const auto& node : toHide) {
        if (node) node->SetActive(false);
    }
    for (const auto& component : toDisable) {
        if (component) component->SetEnabled(false);
    }
}

void TutorialDisablerWindowClose::End() {
    if (!m_Holds) return;
    m_Holds = false;
    if (const auto windows = WindowsController::Instance()) windows->SetCloseByBackgroundEnabled(true);
    // Earlier states are not recorded: each listed node is switched on here, even one that was
    // already off before the step. The components below are treated alike.
    for (const auto& node : toHide) {
        if (node) node->SetActive(true);
    }
    for (const auto& component : toDisable) {
        if (component) component->SetEnabled(true);
    }
}

void TutorialWindowActivator::Apply(UseIn moment) const {
    if (!m_TargetWindow) return;
    // Showing is tested first, so a window set to show and hide at the same moment is only shown.
    if (m_ToShow == moment) {
        m_TargetWindow->Show();
    } else if (m_ToHide == moment) {
        m_TargetWindow->Hide();
    }
}

void TutorialAnalyticEvent::Init() {
    // One flag picks the moment, so a run of the step sends its status either here or in End, not
    // twice.
    if (atStart) AnalyticEvents::SendEventTutorial(status);
}

void TutorialAnalyticEvent::End() {
    if (!atStart) AnalyticEvents::SendEventTutorial(status);
}

} // namespace qb

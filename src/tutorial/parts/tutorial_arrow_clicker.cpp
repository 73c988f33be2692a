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

void Release(Ref<TutorialArrowClick>& arrow) {
    if (!arrow) return;
    if (const auto controller = TutorialController::Instance()) controller->DropTutorialArrowClick();
    arrow->RemoveGlows();
    arrow->GetNode().Destroy();
    arrow = nullptr;
}

Ref<TutorialArrowClick> Granted(ITutorialArrowClicker& clicker) {
    const auto controller = TutorialController::Instance();
    return controller ? controller->CreateArrowClick(clicker) : nullptr;
}

/// Draws the hand on a layer that the scene names, at that order.
void OnLayer(TutorialArrowClick& arrow, const std::string& layerName, int order) {
    if (layerName.empty()) return;
    if (const auto layer = Tutorial::LayerNamed(layerName))
        Tutorial::SetSorting(arrow.View()->GetNode(), *layer, order);
}

bool IsFree(const GameItem& item) { return !item.IsLocked() && !item.IsBubbled() && !item.IsRemovingNow(); }

} // namespace

void TutorialArrowClicker::CreateArrow() {
    const Ref<Node> found = Tutorial::Recognize(target);
    if (!found || !found->IsActive() || arrow) return;
    arrow = Granted(*this);
    if (!arrow) return;
    arrow->Attach(found, offset, orderOffset, {true, listenPosition, listenPositionX, listenAlpha}, false);
    OnLayer(*arrow, certainLayer, orderOffset);
    arrow->GetNode().SetLocalScale(arrowSize);
}

void TutorialArrowClicker::ForceDestroy() { Release(arrow); }

void TutorialArrowClickerGI::CreateArrow() {
    if (arrow || !GIMaster::Field()) return;
    const auto items = GIMaster::Field()->FindItems(GIKey::Parse(key), true);
    const auto first = std::ranges::find_if(items, [](const auto& item) { return IsFree(*item); });
    if (first == items.end()) return;
    arrow = Granted(*this);
    if (!arrow) return;
    arrow->Attach(Ref((*first)->GetNode()), offset, orderOffset,
                  {listenActive, listenPosition, listenPositionX, listenAlpha}, needChangeOreder);
    OnLayer(*arrow, overrideLayer, orderOffset);
    arrow->GetNode().SetLocalScale(arrowSize);
}

void TutorialArrowClickerGI::End() { Release(arrow); }

void TutorialArrowDraggerGIPair::Init() {
    m_IsPairExisting = false;
    if (!GIMaster::Field()) return;
    std::vector<Ref<GameItem>> pair;
    for (const auto& item : GIMaster::Field()->FindItems(GIKey::Parse(pairKey), true)) {
        if (!item->IsHardLocked() && !item->IsBubbled() && !item->IsRemovingNow()) pair.push_back(item);
    }
    // Two webbed items cannot be merged with each other: free ones come first, and one of the pair must be free.
    std::ranges::stable_partition(pair, [](const auto& item) { return !item->IsLocked(); });
    if (pair.size() < 2 || pair[0]->IsLocked()) return;
    m_IsPairExisting = true;
    m_From = pair[0];
    m_To = pair[1];
    m_Arrow = TutorialArrowDrag::Create();
    SetArrow();
    MotionController::OnItemBecomesDrag.Subscribe(this, &TutorialArrowDraggerGIPair::AtDragStart);
    MotionController::OnItemDragEnd.Subscribe(this, &TutorialArrowDraggerGIPair::AtDragEnd);
}

void TutorialArrowDraggerGIPair::SetArrow() {
    if (!m_From || !m_To || !m_Arrow) return;
    if (m_From->IsLocked()) std::swap(m_From, m_To);
    m_FromPoint = m_From->Coordinates();
    m_ToPoint = m_To->Coordinates();
    // Items still landing from a move are put on their tiles first.
    m_From->GetNode().SetPosition(TileController::GetPosition(m_FromPoint));
    m_To->GetNode().SetPosition(TileController::GetPosition(m_ToPoint));
    m_Arrow->Attach(Ref(m_From->GetNode()), Ref(m_To->GetNode()), offset, offset, orderOffset);
    m_Arrow->GetNode().SetLocalScale(arrowSize);
}

void TutorialArrowDraggerGIPair::AtDragStart(Ref<GameItem> item) {
    if (m_Arrow && (item == m_From || item == m_To)) m_Arrow->Disable();
}

void TutorialArrowDraggerGIPair::AtDragEnd(Ref<GameItem> item) {
    if (!m_From || !m_To || !m_Arrow) return;
    const bool moved = m_From->Coordinates() != m_FromPoint || m_To->Coordinates() != m_ToPoint;
    if (!moved && item != m_From && item != m_To) return;
    m_Arrow->Enable();
    SetArrow();
}

void TutorialArrowDraggerGIPair::End() {
    if (!m_IsPairExisting) return;
    m_IsPairExisting = false;
    MotionController::OnItemBecomesDrag.UnsubscribeAll(this);
    MotionController::OnItemDragEnd.UnsubscribeAll(this);
    if (m_Arrow) m_Arrow->GetNode().Destroy();
    m_Arrow = nullptr;
}

} // namespace qb

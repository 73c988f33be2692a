#include "tutorial/parts/tutorial_hinter.hpp"

#include "board/input/selection_controller.hpp"
#include "content/localization/localization.hpp"
#include "tutorial/engine/tutorial.hpp"

namespace qb {

REGISTER(TutorialHinter);

void TutorialHinter::Init() {
    Adaptate(ResolutionAdapterMaster::Resolution());
    if (showAtStart) CreateHint();
}

void TutorialHinter::CreateHint() {
    if (needResolutionAdapter) {
        const auto preset = std::ranges::find(presets, m_typeAdapter, &HitResolutionPreset::type);
        if (preset != presets.end()) offset = preset->offset;
    }
    m_Hint = Tutorial::CreateHint();
    Place(m_Hint->GetNode());
    m_Hint->ShowHint(Localize(text), character, allowHideArea);
    m_Hint->SetAboveWindows(aboveWindows);
}

void TutorialHinter::Place(Node& hint) const {
    const Ref<Node> obstacle = Tutorial::Recognize(vericalObstacle);
    if (!obstacle) {
        hint.SetAnchoredPosition(offset);
        return;
    }
    hint.SetLocalScale(1);
    hint.SetPosition({hint.Parent()->ToWorld(Vec2{offset.x, 0}).x, obstacle->Position().y});
    const float shift = hint.Size().y / 2 + offset.y;
    const Vec2 placed = hint.AnchoredPosition();
    hint.SetAnchoredPosition({placed.x, obstacle->Position().y > 0 ? placed.y - shift : placed.y + shift});
}

void TutorialHinter::End() {
    if (!showAtStart) {
        CreateHint();
        if (closeInSelectItem && SelectionController::Instance()) {
            SelectionController::Instance()->OnSelectionChange.Subscribe(this, &TutorialHinter::AtSelectionChange);
        }
        return;
    }
    if (hideAtComplete && m_Hint) m_Hint->Remove();
}

void TutorialHinter::AtSelectionChange(Ref<GameItem>) {
    if (const auto hint = TutorialHintController::Instance().Hint()) hint->Hide();
}

void TutorialHinter::ForceHideHint() {
    if (m_Hint) m_Hint->ForceRemove();
}

} // namespace qb

/*
 * Places the shared hint and shows it when a step begins, or when it ends if showAtStart is off.
 * CreateHint settles the offset, lets Place choose a position and scale, and only then shows the
 * text. Place tries the gap over the board's top row, then a spot beside the obstacle, then the
 * bare offset.
 */
#include "tutorial/parts/tutorial_hinter.hpp"

#include "board/input/selection_controller.hpp"
#include "board/tiles/tile_controller.hpp"
#include "content/localization/localization.hpp"
#include "tutorial/engine/tutorial.hpp"

namespace qb {

REGISTER(TutorialHinter);

void TutorialHinter::Init() {
    // The screen shape must be known before CreateHint, which picks the preset by it.
    Adaptate(ResolutionAdapterMaster::Resolution());
    if (showAtStart) CreateHint();
}

void TutorialHinter::CreateHint() {
    if (needResolutionAdapter) {
        const auto preset = std::ranges::find(presets, m_typeAdapter, &HitResolutionPreset::type);
        // A matching preset replaces the offset; without one the offset stays as set.
        if (preset != presets.end()) offset = preset->offset;
    }
    m_Hint = Tutorial::CreateHint();
    // Placed before ShowHint, which sets the scale to zero and would spoil the measuring.
    const float scale = Place(m_Hint->GetNode());
    m_Hint->ShowHint(Localize(text), character, allowHideArea, scale);
    m_Hint->SetAboveWindows(aboveWindows);
}

float TutorialHinter::Place(Node& hint) const {
    if (const std::optional<float> scale = PlaceOverTopRow(hint)) return *scale;
    const Ref<Node> obstacle = Tutorial::Recognize(vericalObstacle);
    if (!obstacle) {
        hint.SetAnchoredPosition(offset);
        return 1;
    }
    hint.SetLocalScale(1);
    hint.SetPosition({hint.Parent()->ToWorld(Vec2{offset.x, 0}).x, obstacle->Position().y});
    // Half the hint's height plus the offset: a height of 200 and an offset of 30 give 130. The
    // hint goes below an obstacle that lies above world zero, and above any other.
    const float shift = hint.Size().y / 2 + offset.y;
    const Vec2 placed = hint.AnchoredPosition();
    hint.SetAnchoredPosition({placed.x, obstacle->Position().y > 0 ? placed.y - shift : placed.y + shift});
    return 1;
}

std::optional<float> TutorialHinter::PlaceOverTopRow(Node& hint) const {
    const Ref<TileController> tiles = TileController::Instance();
    if (!ceiling || !tiles) return std::nullopt;
    // A little air above and below, so that the hint neither touches the counters nor the second row's tiles.
    const float air = tiles->TileSize() / 20;
    const float top = ceiling->WorldRect().min.y - air;
    // Rows count from zero, so Size().y - 2 is the one under the top row; its lower edge plus one
    // tile is its upper edge.
    const float bottom = tiles->GetMinPositonByPoint({0, tiles->Size().y - 2}).y + tiles->TileSize() + air;
    hint.SetLocalScale(1);
    hint.SetAnchoredPosition(offset);
    const float height = hint.WorldRect().Size().y;
    // With no gap or no measurable height, Place goes on to its other ways.
    if (top <= bottom || height <= 0) return std::nullopt;
    hint.SetPosition({hint.Position().x, (top + bottom) / 2});
    // Shrinks to fit but never grows: a gap of 90 for a height of 120 gives 0.75, a gap of 150
    // gives 1.
    return std::min(1.0f, (top - bottom) / height);
}

void TutorialHinter::End() {
    // A hint that first comes at the end outlives its step, so hideAtComplete has no say here.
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

/*
 * Colours and shows the particle frame around an item's tile, once the item's box has said that it
 * wants one and in which colour.
 */
#include "board/marks/tile_frame.hpp"

#include <algorithm>

#include "board/field/game_item.hpp"

namespace qb {

REGISTER(TileFrame);

Color FrameGameItemConfig::GetColorByType(TypeTask type) const {
    const auto found = std::ranges::find(m_OverStructs, type, &ColorTileStruct::m_TaskType);
    if (found != m_OverStructs.end()) return found->m_Color;
    Log::Error("Не смог найти цвет по типу  {}", EnumName(type));
    return {0, 1, 1, 1};
}

void TileFrame::ActivateFrame(TypeTask type) {
    for (const Ref<ParticleSystem>& system : m_ParticleSystems) system->startColor = m_Config->GetColorByType(type);
    SetActive(true);
}

void RuleGameItemFrame::ActivateFrame(const Ref<GameItem>& item) {
    const auto box = item->GetBox<IHaveFrame>();
    if (box && box->NeedActiveFrame()) item->Frame()->ActivateFrame(box->GetType());
}

void RuleGameItemFrame::DeactivateFrame(const Ref<GameItem>& item) {
    // Unlike activation, this does not ask NeedActiveFrame, so the frame goes out even after the
    // box has stopped wanting it.
    if (item->GetBox<IHaveFrame>()) item->Frame()->DeactivateFrame();
}

} // namespace qb

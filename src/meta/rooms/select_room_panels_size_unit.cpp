/*
 * On each frame, rescales the panels and, unless the player is dragging, moves the row a step
 * towards the place where the panel nearest this node stands at it.
 */
#include "meta/rooms/select_room_panels_size_unit.hpp"

#include "framework/util/transform_ex.hpp"

namespace qb {

REGISTER(SelectRoomPanelsSizeUnit);

void SelectRoomPanelsSizeUnit::Start() {
    m_Panels = parent->Children();
    if (m_IsExapmlePanelExisted && !m_Panels.empty()) m_Panels.erase(m_Panels.begin());
}

void SelectRoomPanelsSizeUnit::Update() {
    if (m_Panels.empty()) return;
    AtScrollMove();
    if (scroll->IsDragging()) return;
    if (std::abs(scroll->velocity.x) < m_MinSpeed) scroll->StopMovement();
    // With panels at 0, 300 and 600 and the third one nearest, the offset is 600, so the row heads
    // for 600 left of its first position.
    const float offset = m_Panels[NearestPanel()]->AnchoredPosition().x - m_Panels.front()->AnchoredPosition().x;
    const float x = Lerp(parent->AnchoredPosition().x, m_StartPosition.x - offset, Time::Delta() * m_Speed);
    RectTransformExtention::SetAnchoerdPosX(parent, x);
}

void SelectRoomPanelsSizeUnit::AtScrollMove() const {
    for (const auto& panel : m_Panels) scaleAnchors.ValidateItem(*panel);
}

int SelectRoomPanelsSizeUnit::NearestPanel() const {
    // In this node's own units, which hold while the window grows from nothing.
    const auto distance = [this](const Ref<Node>& panel) { return std::abs(GetNode().ToLocal(panel->Position()).x); };
    // A tie goes to the earlier panel. The row must not be empty, since the caller uses the result
    // as an index.
    return static_cast<int>(std::ranges::min_element(m_Panels, {}, distance) - m_Panels.begin());
}

} // namespace qb

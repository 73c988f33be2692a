#pragma once

#include "engine/ui/scroll_rect.hpp"
#include "ui/widgets/scroll_helpers.hpp"

namespace qb {

/// Makes a row of evenly spaced panels glide until the nearest stands at this node, and shrinks those further off.
class SelectRoomPanelsSizeUnit : public Component {
    void Awake() override { m_StartPosition = parent->AnchoredPosition(); }
    void Start() override;
    void Update() override;
    void AtScrollMove() const;
    int NearestPanel() const;

    /// The row. Where it stands at first, its first real panel is at this node.
    Ref<Node> parent;
    Ref<ScrollRect> scroll;
    HorScaleAnchors scaleAnchors;
    /// The row's first child is only a sample, and no place to stop.
    bool m_IsExapmlePanelExisted = false;
    float m_Speed = 10;
    /// A slower fling is stopped.
    float m_MinSpeed = 20;

    std::vector<Ref<Node>> m_Panels;
    Vec2 m_StartPosition{};

    DESCRIBE(SelectRoomPanelsSizeUnit, (Component), parent, scroll, scaleAnchors, m_IsExapmlePanelExisted, m_Speed,
             m_MinSpeed)
};

} // namespace qb

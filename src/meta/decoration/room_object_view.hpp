#pragma once

#include "board/input/ray_click_master.hpp"
#include "engine/animation/animator.hpp"
#include "engine/input/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "meta/decoration/room_objects_config.hpp"

namespace qb {

/// Also the names of a layer's animation states.
enum class RoomObjectHighlight { None, AtSelect, AtSkinChange };
DESCRIBE_ENUM(RoomObjectHighlight, None, AtSelect, AtSkinChange)

/// One sprite layer of a room object.
class RoomObjectView : public Component, public IRayClickable {
public:
    void Init(std::function<bool()> clickEnableDelegate, Callback<> clickCallback, RoomObjectViewInfo viewInfo,
              int room);
    void SetSkin(RoomObjectSkin skin);
    /// Draws the layer with its own copy of the material, which the animation fades.
    void PlayAnimation(RoomObjectHighlight highlightType, const std::shared_ptr<Material>& material);

    Ref<SpriteRenderer> Renderer() const { return sr; }

    Event<> OnClick;

    void AtRayClick() override { OnClick(); }
    bool IsRayClickEnable() const override { return m_ClickEnableDelegate && m_ClickEnableDelegate(); }
    RayClickOrder GetRayClickOrder() const override { return {.layer = 1, .order = sr->sortingOrder}; }

private:
    void Update() override;

    Ref<SpriteRenderer> sr;
    Ref<Animator> anim;
    Ref<PolygonCollider> polygonCollider;
    /// A longer layer, such as a wall, has its edges off the screen and only lights up.
    float maxOutlinedSize = 12;

    // Moved by the animation.
    /// How much of the material's outline and glow shows, from 0 to 1.
    float shine = 0;
    /// How much longer the layer is drawn, in room units, so that a wall and a lamp bounce alike.
    float swell = 0;

    std::function<bool()> m_ClickEnableDelegate;
    RoomObjectViewInfo m_ViewInfo;
    int m_Room = 0;
    float m_FullOutlineWidth = 0;

    DESCRIBE(RoomObjectView, (Component), sr, anim, polygonCollider, maxOutlinedSize, shine, swell)
};

} // namespace qb

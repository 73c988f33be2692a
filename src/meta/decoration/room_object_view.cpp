/*
 * Draws one layer of a room object in the chosen look and plays its highlights. PlayAnimation
 * starts a state by its name, and Update carries the animated shine and swell over to the material
 * and the scale until the state ends.
 */
#include "meta/decoration/room_object_view.hpp"

#include "meta/rooms/room_master.hpp"

namespace qb {

REGISTER(RoomObjectView);

void RoomObjectView::Init(std::function<bool()> clickEnableDelegate, Callback<> clickCallback,
                          RoomObjectViewInfo viewInfo, int room) {
    OnClick.Subscribe(std::move(clickCallback));
    m_ClickEnableDelegate = std::move(clickEnableDelegate);
    m_ViewInfo = std::move(viewInfo);
    m_Room = room;
    sr->sortingOrder = m_ViewInfo.order;
}

void RoomObjectView::SetSkin(RoomObjectSkin skin) {
    const RoomObjectSkinInfo& info = m_ViewInfo.GetSkinInfo(skin);
    if (!info.spriteName.empty()) sr->sprite = RoomMaster::GetRoomObject(m_Room, info.spriteName, Bundles::kStory);
    GetNode().SetLocalPosition(m_ViewInfo.position + info.offset);
    // A look's own points replace the layer's outline entirely; they are not added to it.
    polygonCollider->points = info.overrideCollider ? info.overridedPoints : m_ViewInfo.points;
}

void RoomObjectView::PlayAnimation(RoomObjectHighlight highlightType, const std::shared_ptr<Material>& material) {
    // A copy, because Update writes to the material and would otherwise change every layer that
    // shares it.
    sr->material = material ? std::make_shared<Material>(*material) : nullptr;
    m_FullOutlineWidth = material ? material->outlineWidth : 0;
    if (anim) anim->Play(EnumName(highlightType));
    Update();
}

void RoomObjectView::Update() {
    const Vec2 size = sr->LocalBounds().Size();
    const float length = std::max({size.x, size.y, 1.0f});
    // A longer side of 4 with a swell of 0.2 gives a scale of 1.05, which is 0.2 longer. Sides
    // under 1 count as 1, which limits the growth of tiny layers.
    sr->GetNode().SetLocalScale(1 + swell / length);
    if (!sr->material) return;
    sr->material->alpha = shine;
    // Scaled from the stored full width, since the material's own value is overwritten here at
    // each update.
    sr->material->outlineWidth = length > maxOutlinedSize ? 0 : m_FullOutlineWidth * shine;
    // A highlight that has run its course, or was cut short by hiding, costs nothing more to draw.
    if (anim && anim->CurrentState().empty()) {
        sr->material = nullptr;
        swell = 0;
    }
}

} // namespace qb

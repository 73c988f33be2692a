/*
 * Ties one object's saved state and configuration to its sprite layers and task board. SetValues
 * must come first, since the other methods read both; it rebuilds the layers, then applies the
 * look and the status. Taps on a layer or on the board leave as events that carry the object.
 */
#include "meta/decoration/room_object.hpp"

namespace qb {

REGISTER(RoomObject);

void RoomObject::Start() {
    bord->OnClick.Subscribe(this, [this] { OnBordClick(this); });
}

void RoomObject::SetValues(std::shared_ptr<ObjectData> data, std::shared_ptr<RoomObjectConfig> config) {
    m_Data = std::move(data);
    m_Config = std::move(config);
    GetNode().SetName("RoomObject (" + RoomObjectName() + ")");

    // The exchange empties the list first, so a second SetValues does not mix old layers with new.
    for (const auto& view : std::exchange(m_Views, {})) {
        view->SetActive(false);
        view->GetNode().Destroy();
    }
    for (const RoomObjectViewInfo& info : Config().views) {
        // The layer asks IsClickAllown through the lambda at each check, so a change of status
        // needs no new wiring.
        const auto view = m_Views.emplace_back(Instantiate(viewTemplate, viewsRoot));
        view->Init([this] { return IsClickAllown(); }, {this, &RoomObject::AtColliderClick}, info, Config().room);
    }
    // An object that was only cleared away in an earlier version may have looks now: once its order is done it shows
    // the first of them rather than what stood there before.
    const bool keepsOldLook = Data().IsCompleted() && Config().PresetBehaviour() && Skin() == RoomObjectSkin::Default;
    // Saving State1 makes the condition false from then on, so the switch happens once and later
    // choices stand.
    SetSkin(keepsOldLook ? RoomObjectSkin::State1 : Skin(), true);
    SetStatus(Data().Status);
}

Vec2 RoomObject::PositionView() const { return m_Views.empty() ? Vec2{} : m_Views.front()->GetNode().LocalPosition(); }

void RoomObject::SetSkin(RoomObjectSkin skin, bool andSave) {
    // Without saving, only the layers change, and SetSkin(Skin(), false) brings the saved look
    // back.
    if (andSave) Data().SelectedSkin = skin;
    for (const auto& view : m_Views) view->SetSkin(skin);
}

void RoomObject::SetStatus(RoomObjectTaskStatus status) {
    // Stored before anything else, because the visibility and the board below are worked out from
    // it.
    Data().Status = status;
    RestoreVisibility();
    bord->DoActive(Data().IsInProgress());
    bord->SetSprite(Config().taskImage);
    if (Data().IsInProgress()) bord->SetNotifyActive(true);
}

void RoomObject::RestoreVisibility() const {
    const bool isPermanent = Config().PresetBehaviour() || Config().StaticBehaviour();
    // Rubbish shows until its order is completed and is hidden after; a Normal object does the
    // reverse.
    SetVisible(isPermanent || (Data().IsCompleted() ? Config().NormalBehaviour() : Config().TrashBehaviour()));
}

void RoomObject::Highlight(RoomObjectHighlight highlightType) const {
    const auto& material = highlightType == RoomObjectHighlight::None ? normalMaterial : outlineMaterial;
    for (const auto& view : m_Views) view->PlayAnimation(highlightType, material);
}

bool RoomObject::IsClickAllown() const {
    return Data().IsCompleted() && (Config().NormalBehaviour() || Config().PresetBehaviour());
}

} // namespace qb

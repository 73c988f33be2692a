#pragma once

#include "meta/decoration/room_object_bord.hpp"
#include "meta/decoration/room_object_view.hpp"
#include "meta/decoration/room_objects_data.hpp"

namespace qb {

/// A piece of decoration or rubbish in the room: its sprite layers and its task board.
class RoomObject : public Component {
public:
    /// Makes the layers anew and shows the saved look and status.
    void SetValues(std::shared_ptr<ObjectData> data, std::shared_ptr<RoomObjectConfig> config);

    ObjectData& Data() const { return Require(m_Data, "the room object's state"); }
    const RoomObjectConfig& Config() const { return Require(m_Config, "the room object's configuration"); }
    const std::string& RoomObjectName() const { return Config().roName; }
    Ref<RoomObjectBord> Bord() const { return bord; }
    const std::vector<Ref<RoomObjectView>>& Views() const { return m_Views; }
    /// Where the first layer stands in the room.
    Vec2 PositionView() const;

    /// The saved look, which a preview leaves alone.
    RoomObjectSkin Skin() const { return Data().SelectedSkin; }
    void SetSkin(RoomObjectSkin skin, bool andSave);
    /// Also shows the task board for an order in progress, and hides it otherwise.
    void SetStatus(RoomObjectTaskStatus status);
    void Highlight(RoomObjectHighlight highlightType) const;

    bool IsVisible() const { return viewsRoot->IsActiveSelf(); }
    void SetVisible(bool visible) const { viewsRoot->SetActive(visible); }
    /// Shows or hides the layers as the object's behaviour and status ask.
    void RestoreVisibility() const;

    /// Only an installed object with looks to choose from takes taps.
    bool IsClickAllown() const;

    /// A layer was tapped.
    Event<Ref<RoomObject>> OnSwitchClick;
    Event<Ref<RoomObject>> OnBordClick;

private:
    void Start() override;
    void AtColliderClick() { OnSwitchClick(this); }

    Ref<RoomObjectBord> bord;
    std::shared_ptr<Material> normalMaterial;
    std::shared_ptr<Material> outlineMaterial;
    Ref<Node> viewsRoot;
    Ref<RoomObjectView> viewTemplate;

    std::vector<Ref<RoomObjectView>> m_Views;
    std::shared_ptr<ObjectData> m_Data;
    std::shared_ptr<RoomObjectConfig> m_Config;

    DESCRIBE(RoomObject, (Component), bord, normalMaterial, outlineMaterial, viewsRoot, viewTemplate)
};

} // namespace qb

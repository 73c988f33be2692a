#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "meta/rooms/select_room_box.hpp"

namespace qb {

/// A room's card in the selection window.
class SelectRoomWindowItem : public Component {
public:
    /// How a card looks in one state. The texts are localization keys.
    struct RoomStateInfo {
        RoomState state = RoomState::Locked;
        std::string stateText;
        std::shared_ptr<Sprite> backSprite;
        /// The button shows `buttonText`, or else `buttonSprite`.
        bool buttonHasText = false;
        bool allowButtonClick = false;
        std::string buttonText;
        std::shared_ptr<Sprite> buttonSprite;

        DESCRIBE(RoomStateInfo, (), state, stateText, backSprite, buttonHasText, allowButtonClick, buttonText,
                 buttonSprite)
    };

    void Init(SelectRoomBox box, Callback<> clickCallback);
    const SelectRoomBox& Box() const { return m_Box; }
    Ref<Button> MainButton() const { return button; }

    /// Shows the room as it now stands.
    void Prepare();
    /// Lets go of the large picture.
    void Unload() { picture->sprite = nullptr; }

private:
    void ShowState(const RoomStateInfo& info);

    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> stateLabel;
    Ref<Image> picture;
    Ref<Image> character;
    std::shared_ptr<Material> lockedMat;
    Ref<Button> button;
    Ref<Image> buttonIcon;
    Ref<Text> buttonText;
    Ref<Image> statusBack;
    std::vector<RoomStateInfo> stateInfos;

    SelectRoomBox m_Box;

    DESCRIBE(SelectRoomWindowItem, (Component), title, description, stateLabel, picture, character, lockedMat, button,
             buttonIcon, buttonText, statusBack, stateInfos)
};

} // namespace qb

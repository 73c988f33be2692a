/*
 * Fills a room's card from its `SelectRoomBox` and dresses it with the `RoomStateInfo` that
 * matches the room's state.
 */
#include "meta/rooms/select_room_window_item.hpp"

namespace qb {

REGISTER(SelectRoomWindowItem);

void SelectRoomWindowItem::Init(SelectRoomBox box, Callback<> clickCallback) {
    m_Box = std::move(box);
    button->OnClick.Subscribe(std::move(clickCallback));
}

void SelectRoomWindowItem::Prepare() {
    title->text = m_Box.RoomName();
    description->text = m_Box.Description();
    // Loaded anew on each showing, because `Unload` clears the sprite.
    picture->sprite = m_Box.LoadPicture();
    character->sprite = m_Box.LoadCharacterImage();
    // A room without a character image hides the node rather than showing an empty image.
    character->SetActive(character->sprite != nullptr);

    const auto info = std::ranges::find(stateInfos, m_Box.State(), &RoomStateInfo::state);
    if (info == stateInfos.end())
        throw Error("a room's card has no look for state {}", static_cast<int>(m_Box.State()));
    ShowState(*info);
}

void SelectRoomWindowItem::ShowState(const RoomStateInfo& info) {
    stateLabel->text = Localize("room/status") + ": " + Localize(info.stateText);
    statusBack->sprite = info.backSprite;
    // A card that cannot be clicked gets the locked material on both images; null takes it off
    // again when the room opens.
    picture->material = character->material = info.allowButtonClick ? nullptr : lockedMat;

    button->interactable = info.allowButtonClick;
    buttonText->SetActive(info.buttonHasText);
    buttonText->text = Localize(info.buttonText);
    buttonIcon->SetActive(!info.buttonHasText);
    buttonIcon->sprite = info.buttonSprite;
}

} // namespace qb

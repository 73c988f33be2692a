#pragma once

#include "meta/rooms/select_room_window_item.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// The heads-up button that opens the selection window.
class SelectRoomButton : public Component {
public:
    Ref<Button> button;

    /// Calls the player on to the next room.
    void SetHighlight(bool highlight) const { glow->SetActive(highlight); }

private:
    Ref<Node> glow;

    DESCRIBE(SelectRoomButton, (Component), button, glow)
};

/// The story's rooms as a row of cards. It opens on the first unfinished one.
class SelectRoomWindow : public Window {
public:
    void Init(const std::vector<SelectRoomBox>& boxes);
    const std::vector<Ref<SelectRoomWindowItem>>& Items() const { return m_Items; }

    Event<int> OnRoomSelected;

private:
    void AtBecomeShow() override;
    void AtBecomeHide() override;
    void AtEndHide() override;
    Routine CRT_FocusActiveRoom();

    Ref<Node> itemsRoot;
    Ref<SelectRoomWindowItem> itemTemplate;
    /// Ends the row.
    Ref<Node> comingSoon;
    Ref<Button> closeButton;

    std::vector<Ref<SelectRoomWindowItem>> m_Items;

    DESCRIBE(SelectRoomWindow, (Window), itemsRoot, itemTemplate, comingSoon, closeButton)
};

} // namespace qb

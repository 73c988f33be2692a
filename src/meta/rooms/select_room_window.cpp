/*
 * Builds one card per room and refreshes the cards when the window shows, then scrolls the row to
 * the room to play. The cards are built in `Init` and kept, while their pictures are loaded on
 * showing and dropped after hiding. A click goes from the card to the subscribers of
 * `OnRoomSelected`, with the room's id.
 */
#include "meta/rooms/select_room_window.hpp"

#include "engine/ui/scroll_rect.hpp"
#include "framework/util/transform_ex.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {

REGISTER(SelectRoomButton);
REGISTER(SelectRoomWindow);

void SelectRoomWindow::Init(const std::vector<SelectRoomBox>& boxes) {
    closeButton->OnClick.Subscribe(this, &Window::Hide);
    for (const SelectRoomBox& box : boxes) {
        const auto item = m_Items.emplace_back(Instantiate(itemTemplate, itemsRoot));
        item->GetNode().SetName(fmt::format("Room{}", box.RoomID()));
        // A window that is still opening, or already closing, cannot be hidden for the switch.
        const auto select = [this, room = box.RoomID()] {
            if (FullVisible()) OnRoomSelected(room);
        };
        item->Init(box, {this, select});
    }
    comingSoon->SetAsLastSibling();
}

void SelectRoomWindow::AtBecomeShow() {
    for (const auto& item : m_Items) item->Prepare();
    if (GetNode().IsActive()) StartRoutine(CRT_FocusActiveRoom());
    UIMaster::InterfaceHider()->SetInterfacesVisible(false);
}

Routine SelectRoomWindow::CRT_FocusActiveRoom() {
    co_await EndOfFrame{};
    if (m_Items.empty()) co_return;
    itemsRoot->GetComponentInParent<ScrollRect>()->StopMovement();
    const auto isActive = [](const auto& item) { return item->Box().IsActiveState(); };
    // The last card is left out of the search so that it becomes the result when no other room is
    // active. With the check for an empty row above, `focused` can then be dereferenced.
    const auto focused = std::find_if(m_Items.begin(), m_Items.end() - 1, isActive);
    const float offset = (*focused)->GetNode().AnchoredPosition().x - m_Items.front()->GetNode().AnchoredPosition().x;
    RectTransformExtention::SetAnchoerdPosX(itemsRoot, -offset);
}

void SelectRoomWindow::AtBecomeHide() {
    Window::AtBecomeHide();
    UIMaster::InterfaceHider()->SetInterfacesVisible(true);
}

void SelectRoomWindow::AtEndHide() {
    Window::AtEndHide();
    // Done only once the window has gone, so no picture vanishes while it closes; `Prepare` loads
    // them again.
    for (const auto& item : m_Items) item->Unload();
}

} // namespace qb

/*
 * Lets a developer load, remove and open story rooms. The window lists the rooms as pooled rows; a
 * row only raises events with its room id, and the window acts on them and finds the row again by
 * that id. Choosing a room merely records it, and the close button passes the choice to the room
 * selection. The grid is a shorter way: each of its buttons jumps to its room at once.
 */
#include "developer/room_testing.hpp"

#include "content/bundles/asset_bundle_kestrune_controller.hpp"
#include "content/localization/localization.hpp"
#include "meta/rooms/room_master.hpp"
#include "meta/rooms/select_room_big_config.hpp"
#include "meta/rooms/select_room_controller.hpp"

namespace qb {
namespace {

constexpr Color kPresentColor{0.45f, 0.45f, 0.45f, 1};
constexpr Color kAbsentColor{0.8f, 0.1f, 0.1f, 1};

Ref<SelectRoomController> RoomSelection() { return World::Find<SelectRoomController>(Search::All); }

} // namespace

REGISTER(DownloadRoomTestingRow);
REGISTER(DownloadRoomTestingWindow);
REGISTER(TestingRoomButton);
REGISTER(RoomGrid);

void DownloadRoomTestingRow::Awake() {
    // The event is picked at the moment of the click, so one button loads or removes according to
    // the latest SetPresence.
    m_loadButton->OnClick.Subscribe(this, [this] { (m_HaveRoom ? OnClickRemoveRoom : OnClickLoadRoom)(m_Id); });
    m_startRoomButton->OnClick.Subscribe(this, [this] { OnClickOpenRoom(m_Id); });
}

void DownloadRoomTestingRow::Set(int id, bool haveRoom) {
    m_Id = id;
    m_nameLabelRoom->text = fmt::format("{}: {}", id, Localize(fmt::format("{}room/name", id)));
    GetNode().SetLocalScale(1);
    SetPresence(haveRoom);
    // A reused row may still carry the green button from an earlier showing.
    SetChosen(false);
}

void DownloadRoomTestingRow::SetPresence(bool haveRoom) {
    m_HaveRoom = haveRoom;
    m_nameLabelRoom->color = haveRoom ? kPresentColor : kAbsentColor;
    m_loadButtonText->text = haveRoom ? "Remove" : "Load";
}

void DownloadRoomTestingRow::SetChosen(bool chosen) {
    m_startRoomButton->GetComponent<Image>()->sprite = chosen ? greenButton : blueButton;
}

void DownloadRoomTestingWindow::Awake() {
    m_Pool = SmartPool<DownloadRoomTestingRow>(rowTemplate, parentPool).ActivateDefaultTransformValidation();
    closeButton->OnClick.Subscribe(this, [this] {
        if (const auto rooms = RoomSelection()) rooms->AtRoomSelectedInWindow(m_OpenRoomId);
        Hide();
    });
}

void DownloadRoomTestingWindow::Show() {
    GetNode().SetActive(true);
    if (!configRoom) configRoom = RoomMaster::GetCommonRoomConfig();
    m_Pool.ReturnAllItems();
    m_OpenRoomId = 0;
    const int rooms = configRoom ? configRoom->lastRoomId : 0;
    // Ids run from 0 up to but not including lastRoomId: a value of 3 lists rooms 0, 1 and 2.
    // Without a configuration the list is empty.
    for (int id = 0; id < rooms; ++id) {
        const auto [row, isNew] = m_Pool.PopNoting(parentPool);
        // Only a newly built row is subscribed and remembered. A reused one still has its
        // subscriptions, and a second set would handle each click twice.
        if (isNew) {
            row->OnClickOpenRoom.Subscribe(this, &DownloadRoomTestingWindow::AtOpen);
            row->OnClickLoadRoom.Subscribe(this, &DownloadRoomTestingWindow::AtLoad);
            row->OnClickRemoveRoom.Subscribe(this, &DownloadRoomTestingWindow::AtRemove);
            m_RowList.push_back(row);
        }
        row->SetActive(true);
        row->Set(id, RoomMaster::CheckExistingRoom(id, Bundles::kStory));
    }
}

void DownloadRoomTestingWindow::Hide() {
    m_Pool.ReturnAllItems();
    GetNode().SetActive(false);
}

Ref<DownloadRoomTestingRow> DownloadRoomTestingWindow::RowOf(int id) const {
    for (const auto& row : m_RowList) {
        // The list also holds rows that went back to the pool with an old id, so an inactive row
        // must not match.
        if (row && row->GetNode().IsActiveSelf() && row->Id() == id) return row;
    }
    return nullptr;
}

void DownloadRoomTestingWindow::AtLoad(int id) {
    m_RoomIdLoad = id;
    // The return value gives the state at once and the callback gives the outcome of the load. The
    // callback looks the row up again, since the window may have been closed or refilled in the
    // meantime.
    const bool present = RoomMaster::TryLoadRoomBeta(id, Bundles::kStory, {this, [this, id](bool loaded) {
                                                                               if (const auto row = RowOf(id))
                                                                                   row->SetPresence(loaded);
                                                                           }});
    if (const auto row = RowOf(id)) row->SetPresence(present);
}

void DownloadRoomTestingWindow::AtRemove(int id) {
    // The room on screen keeps its pictures through its own references until it is built again.
    if (const auto loader = AssetBundleKestruneController::Loader())
        loader->Clear(Bundles::Numbered(Bundles::kStory, id));
    if (const auto row = RowOf(id)) row->SetPresence(false);
}

void DownloadRoomTestingWindow::AtOpen(int id) {
    for (const auto& row : m_RowList) {
        if (row) row->SetChosen(false);
    }
    m_OpenRoomId = id;
    if (const auto row = RowOf(id)) row->SetChosen(true);
}

void TestingRoomButton::Awake() {
    btn->OnClick.Subscribe(this, [this] {
        if (const auto rooms = RoomSelection()) rooms->DEV_LoadNeededRoom(m_IdRoom);
    });
}

void TestingRoomButton::Set(int idRoom) {
    m_IdRoom = idRoom;
    text->text = fmt::format("{}", idRoom);
}

void RoomGrid::OnEnable() {
    // The pool is made on the first enabling and kept for later ones.
    if (!m_SmartPool.CurrentTemplate()) {
        m_SmartPool = SmartPool<TestingRoomButton>(buttonTemplate, buttonTemplate->GetNode().Parent())
                          .ActivateDefaultTransformValidation();
    }
    // Returns buttons still handed out, so that filling twice in a row does not list a room twice.
    OnClosePAnel();
    for (int id = 0; id < SelectRoomController::LastInConfigRoom(); ++id) {
        const Ref<TestingRoomButton> button = m_SmartPool.Pop(buttonTemplate->GetNode().Parent());
        button->GetNode().SetName(fmt::format("Room{}", id));
        button->SetActive(true);
        button->Set(id);
        m_TestingRoomButtons.push_back(button);
    }
}

void RoomGrid::OnClosePAnel() {
    for (const auto& button : m_TestingRoomButtons) {
        if (button) m_SmartPool.ReturnItemInPull(button);
    }
    m_TestingRoomButtons.clear();
}

} // namespace qb

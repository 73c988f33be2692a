/*
 * Keeps the player's progress through the rooms in the saved record and copies the key numbers
 * into RoomNumbers, where the static getters read them. Loading the record comes first, since Init
 * and the switching of rooms rely on lists that are already long enough. A chosen room goes
 * through the bundle check, a download if needed, the curtain and ChangeRoom, which tells the
 * listeners and then starts the introduction on a first visit. At the other end, the last order
 * marks the room completed, and the end of each dialog leads on to the farewell and the reward
 * window.
 */
#include "meta/rooms/select_room_controller.hpp"

#include "board/field/play_type_master.hpp"
#include "content/localization/localization_master.hpp"
#include "economy/profile/room_numbers.hpp"
#include "framework/startup/scene_controller.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/dialogs/dialog_controller.hpp"
#include "meta/orders/complite_room.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/rooms/select_room_big_config.hpp"
#include "meta/rooms/select_room_window.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/sound/sound_controller.hpp"
#include "services/testing/testing_flags.hpp"
#include "services/web/no_internet_controller.hpp"
#include "ui/windows/change_screen_roll.hpp"
#include "ui/windows/download_asset_window.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {
namespace {

// Each new entry takes its place in the list as its number, which lets the rest of the code use a
// room number as an index. With 3 entries and a count of 5 it adds rooms 3 and 4; a list that is
// long enough stays as it is.
void AddLockedRooms(std::vector<RoomData>& rooms, int count) {
    while (std::ssize(rooms) < count) rooms.push_back({.RoomId = static_cast<int>(rooms.size())});
}

// The number is captured by value, because the texts may be asked for after this call has
// returned.
void AddRoomTexts(const std::string& key, int room) {
    LocalizationMaster::AddLocalizationNode(key, [room] { return RoomMaster::GetRoomLocalization(room); });
}

/// Longer than the curtain takes to close: a switch never waits for a curtain that does not move.
constexpr double kCurtainWait = 2;

void SendEventAppsfyer(int completedRoom) {
    if (completedRoom == 0) AnalyticEvents::SendTutorComplite();
    if (completedRoom == 1) AnalyticEvents::SendEventDay7();
}

} // namespace

REGISTER(SelectRoomController, Stage{PhaseM2, 190}, SceneBeanController{});

// These read the shared numbers and not the record, so code that changes the selected or furthest
// room must write both.
int SelectRoomController::ActiveRoomID() { return RoomNumbers::Current().active; }
int SelectRoomController::LastActiveRoomID() { return RoomNumbers::Current().lastActive; }
int SelectRoomController::LastRoomID() { return RoomNumbers::Current().last; }
int SelectRoomController::LastInConfigRoom() { return RoomNumbers::Current().inConfig; }

// A result of -1 falls back to the active room, so RoomNumbers' active number has to be set before
// this is called.
void SelectRoomController::UpdateLastActive(SelectRoom::GeneralData_1_10_0& record) {
    const int furthest = record.UpdateLastActive();
    RoomNumbers::Current().lastActive = furthest == -1 ? ActiveRoomID() : furthest;
}

// Only room 0 starts open. The holiday list gets a single entry here, and AtDataLoaded lengthens
// it when a holiday needs more.
std::shared_ptr<BaseData> SelectRoomController::CreateNewData() {
    const auto data = std::make_shared<SelectRoom::GeneralData_1_10_0>();
    AddLockedRooms(data->Rooms[PlayType::story], config->RoomsCount());
    AddLockedRooms(data->Rooms[PlayType::holiday], 1);
    data->Rooms[PlayType::story].at(0).State = RoomState::Active;
    return data;
}

// Tries the present form first and then the older one, which goes through the bridge. Null comes
// back when neither gives a record.
std::shared_ptr<BaseData> SelectRoomController::ParseData(const std::string& json) {
    try {
        if (auto current = BaseData::DeserializeFromJson<SelectRoom::GeneralData_1_10_0>(json)) return current;
    } catch (const std::exception&) {
        // The older form holds a list where this one has a map.
    }
    // Reached after an exception and also when the first attempt gave null.
    try {
        const auto older = BaseData::DeserializeFromJson<SelectRoom::GeneralData>(json);
        if (auto bridged = SelectRoomControllerBrige().Brige(older)) return bridged;
    } catch (const std::exception& exception) {
        Log::Error("problem with read json SelectRoomController bridge: {}", exception.what());
    }
    Log::Error("проблема в SelectRoomController не отработал мост");
    return nullptr;
}

// The order matters: the room count sizes the story list, the play type is settled before it picks
// a list, and the lists are lengthened before the active room is looked up in them.
void SelectRoomController::AtDataLoaded() {
    RoomNumbers::Current().inConfig = Require(RoomMaster::GetCommonRoomConfig(), "the room list").RoomsCount();
    TryExtendData(LastInConfigRoom());
    if (PlayTypeMaster::IsEventsType()) PlayTypeMaster::SetStory();
    // A holiday's entry stands at the holiday's number.
    const int holidays = PlayTypeMaster::IsHolidaysType() ? static_cast<int>(PlayTypeMaster::CurrentHoliday()) + 1 : 1;
    // Holiday number 3 needs four entries, 0 to 3; outside holiday play one is enough.
    AddLockedRooms(Data().Rooms[PlayType::holiday], holidays);

    RoomNumbers::Current().active = ActiveRoomData().RoomId;
    UpdateLastActive(Data());
    // Searching from the back finds the highest room still Active: with Completed, Active, Active
    // it gives room 2. When none is Active, the last entry stands in, so the list must not be
    // empty.
    const std::vector<RoomData>& rooms = Data().Rooms.At(PlayTypeMaster::CurrentPlayType());
    const auto lastOpen = std::ranges::find(rooms.rbegin(), rooms.rend(), RoomState::Active, &RoomData::State);
    RoomNumbers::Current().last = (lastOpen == rooms.rend() ? rooms.back() : *lastOpen).RoomId;
}

// Adds the rooms that the content has gained and never shortens the list.
void SelectRoomController::TryExtendData(int roomsCount) {
    std::vector<RoomData>& story = Data().Rooms[PlayType::story];
    const int firstNew = static_cast<int>(story.size());
    if (firstNew >= roomsCount) return;
    // Read before the list grows, since afterwards back() would be one of the new rooms.
    const bool wasFinished = story.empty() || story.back().State == RoomState::Completed;
    AddLockedRooms(story, roomsCount);
    if (!wasFinished) return;
    // With 10 rooms finished and 12 in the content, room 10 opens and room 11 waits. Had room 9
    // been unfinished, neither would open here; OpenRoomAfter does that later.
    story[firstNew].State = RoomState::Active;
    SetLastActiveRoom(firstNew);
}

RoomData& SelectRoomController::ActiveRoomData() const {
    return Data().ActiveRoomData(PlayTypeMaster::CurrentPlayType());
}

// A list and an index stay good when the entry is replaced or the list grows, which a reference
// into the vector would not.
std::pair<PlayType, int> SelectRoomController::ActiveRoomPlace() const {
    if (PlayTypeMaster::IsHolidaysType())
        return {PlayType::holiday, static_cast<int>(PlayTypeMaster::CurrentHoliday())};
    return {PlayType::story, Data().SelectedRoomID};
}

// The record's ActiveRoomID goes with lastActive; the room on the screen is SelectedRoomID.
void SelectRoomController::SetLastActiveRoom(int roomId) {
    RoomNumbers::Current().lastActive = Data().ActiveRoomID = roomId;
}

void SelectRoomController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_RoomChangeListeners = WithRole<IRoomChangeListener>(controllers);
}

void SelectRoomController::Init() {
    AddRoomTexts(fmt::format("Room{}", ActiveRoomID()), ActiveRoomID());
    LocalizationMaster::AddLocalizationNode("RoomsInfo", RoomMaster::GetRoomDescriptionsLocalization);

    const bool isStory = PlayTypeMaster::IsStoryType();
    std::vector<SelectRoomBox> boxes;
    // Outside story play the loop adds nothing, so the window gets an empty list and its button is
    // hidden.
    for (int room = 0; isStory && room < LastInConfigRoom(); ++room) boxes.emplace_back(m_Data, room);
    window->Init(boxes);
    window->OnRoomSelected.Subscribe(this, &SelectRoomController::AtRoomSelectedInWindow);
    showWindowButton->button->OnClick.Subscribe(this, &SelectRoomController::ShowWindow);
    showWindowButton->SetActive(isStory);
    RefreshGlow();
    // Cancelling drops the waiting callback, so no switch follows even if the bundle arrives
    // later.
    downloadAssetWindow->OnCancel.Subscribe(this, [] { RoomMaster::StopLoadingRoom(); });
    compliteRoomWindow->Init();
    compliteRoomWindow->OnClickContinue.Subscribe(this, &SelectRoomController::CompliteRoomWindow_OnClickContinue);
    TasksMirrorController::Instance()->OnLastTaskComplete.Subscribe(this, &SelectRoomController::AtLastTaskCompleted);

    // The room shown tells its introduction again when a quit cut it short, whichever room it is.
    if (isStory && ActiveRoomData().FirstEntrance) PlayIntro(ActiveRoomPlace());
}

// Gives an empty value when the holiday has no entry yet, and changes nothing then.
Value SelectRoomController::PutRunAside(Holidays holiday) {
    const int number = static_cast<int>(holiday);
    auto& entries = Data().Rooms[PlayType::holiday];
    if (number < 0 || number >= static_cast<int>(entries.size())) return {};
    // The copy has to be taken first, because the next call overwrites the entry with a new one.
    Value part = ToValue(entries.at(number), Format::Binary);
    TakeRunBack(holiday, {});
    return part;
}

void SelectRoomController::TakeRunBack(Holidays holiday, const Value& part) {
    const int number = static_cast<int>(holiday);
    auto& entries = Data().Rooms[PlayType::holiday];
    if (number < 0 || number >= static_cast<int>(entries.size())) return;
    // A null part stands for a new run: the entry keeps its number and takes the defaults for the
    // rest.
    entries.at(number) = part.IsNull() ? RoomData{number} : FromValue<RoomData>(part);
    Data().SetHasChanges(true);
}

// The boards are hidden first: a dialog that is missing ends at once, and its end brings them back. The room counts as
// entered once its introduction has ended, so that a game quit during it tells it again.
void SelectRoomController::PlayIntro(std::pair<PlayType, int> place) {
    // With another dialog on, nothing starts and FirstEntrance stays set, so a later visit or
    // scene start can still tell the introduction.
    if (DialogController::Instance()->CurrentDialog()) return;
    m_Intro = place;
    // Both m_Intro and the subscription must be in place before ShowDialog, since a dialog that
    // ends within that call would otherwise go unnoticed and leave FirstEntrance set.
    DialogController::Instance()->OnDialogComplete.Subscribe(this, &SelectRoomController::AtIntroComplete);
    RoomMaster::SetActiveBordsVisible(false);
    DialogController::Instance()->ShowDialog(Data().Rooms.At(place.first).at(place.second).RoomId,
                                             DialogsRoomConfig::INTRO);
}

// Other dialogs may end meanwhile; they are passed over and the subscription stays until the
// introduction itself ends.
void SelectRoomController::AtIntroComplete(const DialogConfig& dialog) {
    if (dialog.dialogName != DialogsRoomConfig::INTRO) return;
    DialogController::Instance()->OnDialogComplete.Unsubscribe(this, &SelectRoomController::AtIntroComplete);
    // Uses the remembered place, as the selected room may no longer be the one whose introduction
    // was playing.
    Data().Rooms.At(m_Intro.first).at(m_Intro.second).FirstEntrance = false;
}

// The orders start later than an introduction does, and put their boards up.
OperationStatus SelectRoomController::PostInit() {
    // From here on SwitchRoom uses the curtain; until then it changes the room at once.
    m_HasStarted = true;
    if (DialogController::Instance()->CurrentDialog()) RoomMaster::SetActiveBordsVisible(false);
    return {};
}

// The optional is tested for holding a number, not for its value, so a switch to room 0 blocks
// clicks too.
bool SelectRoomController::BlocksClick() const {
    return m_RoomUnderTheCurtain || window->GetNode().IsActiveSelf() || compliteRoomWindow->GetNode().IsActiveSelf();
}

bool SelectRoomController::HoldsWindows() const { return compliteRoomWindow->GetNode().IsActiveSelf(); }

// The button glows when the orders here are done and there is another room to go to.
void SelectRoomController::RefreshGlow() const {
    showWindowButton->SetHighlight(TasksMirrorController::Instance()->LastTaskInRoomCompleted() && !IsLastRoom());
}

void SelectRoomController::ShowWindow() {
    // The flag reopens completed rooms as well, and writes this into the record.
    if (TestingFlags::GetValue("EnableAllRooms")) {
        for (RoomData& room : Data().Rooms.At(PlayType::story)) room.State = RoomState::Active;
    }
    window->Show();
}

// Runs for a click and again after a download, when the bundle check is expected to pass. Choosing
// the story room already shown just closes the window.
void SelectRoomController::AtRoomSelectedInWindow(int roomId) {
    window->Hide();
    if (!RoomMaster::HaveRoom(roomId, Bundles::kStory)) {
        DownloadRoom(roomId);
    } else if (PlayTypeMaster::IsHolidaysType()) {
        SetRoom();
    } else if (roomId != Data().SelectedRoomID) {
        SwitchRoom(roomId);
    }
}

void SelectRoomController::DownloadRoom(int roomId) {
    if (NoInternetController::NoInternet()) return NoInternetController::Instance()->ShowNoInternetWindow();
    downloadAssetWindow->Show();
    // The final true is what makes LoadRoom start a download.
    RoomMaster::LoadRoom(roomId, Bundles::kStory, {this, [this, roomId](bool ok) { AtRoomDownloaded(roomId, ok); }},
                         true);
}

// The waiting window closes on either outcome. Success goes through the selection again with the
// same number, while a failure leaves the current room in place.
void SelectRoomController::AtRoomDownloaded(int roomId, bool succeeded) {
    Log::Info("Hide download asset window");
    downloadAssetWindow->Dismiss();
    if (succeeded) {
        AtRoomSelectedInWindow(roomId);
    } else {
        Log::Error("Error Room Bundle Loading {0}", roomId);
    }
}

void SelectRoomController::SwitchRoom(int roomId) {
    if (!m_HasStarted) return ChangeRoom(roomId);
    // The exchange stores the newest choice and returns the earlier one. If there was one, its
    // routine is still waiting and will read the new number: choosing 3 and then 5 closes one
    // curtain and opens room 5.
    if (std::exchange(m_RoomUnderTheCurtain, roomId)) return;
    m_SoundController->PlaySound("Switch_Screen");
    ChangeScreenRoll::DoRollIn(false, true);
    StartRoutine(CRT_SwitchUnderTheCurtain());
}

// The room that was shown stays until the curtain is over it, and the next opens with the curtain.
Routine SelectRoomController::CRT_SwitchUnderTheCurtain() {
    for (double waited = 0; !ChangeScreenRoll::HasClosed() && waited < kCurtainWait; waited += Time::Delta()) {
        co_await NextFrame{};
    }
    // Emptying it ends the click block and lets the next choice start a routine of its own. It
    // holds a value here, because SwitchRoom sets it before starting the routine.
    const int roomId = *std::exchange(m_RoomUnderTheCurtain, std::nullopt);
    // A later choice may have led back to the room already shown; then the curtain simply opens
    // again.
    if (roomId != Data().SelectedRoomID) ChangeRoom(roomId);
    ChangeScreenRoll::DoRollOut();
}

// Record, shared numbers and texts are changed before the listeners are called, so that they find
// the new room in place.
void SelectRoomController::ChangeRoom(int roomId) {
    Log::Info("AtRoomSelectedInWindow{}", roomId);
    const bool isUnfinished = Data().Rooms.At(PlayType::story).at(roomId).State == RoomState::Active;
    RoomNumbers::Current().active = Data().SelectedRoomID = roomId;
    // Going back to a completed room leaves the furthest room as it was.
    if (isUnfinished) SetLastActiveRoom(roomId);

    const std::string textsKey = fmt::format("room{}", roomId);
    // Removing the node first lets a room visited before register its texts under the same key
    // again.
    LocalizationMaster::RemoveLocalizationNode(textsKey);
    AddRoomTexts(textsKey, roomId);
    // Here the rooms ahead are fetched too, and no download is deleted.
    RoomMaster::ManageSelectRoomBundle(Bundles::kStory, false, false);
    Log::Info("Selected in window {0}", roomId);

    // Two passes, so that AfterRoomChange starts only when every listener has dealt with
    // AtRoomChanged.
    for (const auto& listener : m_RoomChangeListeners) listener->AtRoomChanged(roomId);
    for (const auto& listener : m_RoomChangeListeners) listener->AfterRoomChange();
    RefreshGlow();
    SetRoom();
}

// Does nothing for a room whose introduction has already been told. The flag is cleared by
// AtIntroComplete, not here.
void SelectRoomController::SetRoom() {
    RoomData& room = ActiveRoomData();
    if (!room.FirstEntrance) return;
    RoomNumbers::Current().last = room.RoomId;
    PlayIntro(ActiveRoomPlace());
    if (!PlayTypeMaster::IsHolidaysType()) AnalyticEvents::SendEventRoomStart(Data().SelectedRoomID);
    Log::Info("First enter to room {0}", Data().SelectedRoomID);
}

// Numbers start at 0, so with 10 rooms it is 10 that means the game is complete.
bool SelectRoomController::CompliteGame(int selectedId) const {
    return selectedId == std::ssize(Data().Rooms.At(PlayType::story));
}

bool SelectRoomController::CompliteRoom(int selectedId) const {
    return Data().Rooms.At(PlayTypeMaster::CurrentPlayType()).at(selectedId).State == RoomState::Completed;
}

void SelectRoomController::SetRoomState(int roomId, RoomState state) {
    if (PlayTypeMaster::IsHolidaysType()) ActiveRoomData().State = state;
    Data().Rooms.At(PlayTypeMaster::CurrentPlayType()).at(roomId).State = state;
}

// Room roomId + 1 must exist, which AtLastTaskCompleted checks beforehand. Completing room 4 opens
// room 5 and makes it the furthest.
void SelectRoomController::OpenRoomAfter(int roomId) {
    SetRoomState(roomId, RoomState::Completed);
    SetRoomState(roomId + 1, RoomState::Active);
    SetLastActiveRoom(roomId + 1);
    // The button glows only if the completed room is the one on the screen.
    showWindowButton->SetHighlight(roomId == Data().SelectedRoomID);
}

void SelectRoomController::AtLastTaskCompleted() {
    // Subscribed ahead of the early returns, so a holiday and the story's last room get their
    // farewell and reward too.
    DialogController::Instance()->OnDialogComplete.Subscribe(this, &SelectRoomController::AtDialogComplete);
    ActiveRoomData().State = RoomState::Completed;
    if (PlayTypeMaster::IsHolidaysType()) return Log::Info("End Holiday!");

    const int room = Data().SelectedRoomID;
    AnalyticEvents::SendEventRoomComplete(room);
    // After the last room there is nothing to open, so OpenRoomAfter must not be reached.
    if (CompliteGame(room + 1)) return Log::Info("Game Completed");
    OpenRoomAfter(room);
    SendEventAppsfyer(room);
}

// The last order's own dialog comes first, then the room's farewell, then the reward.
void SelectRoomController::AtDialogComplete(const DialogConfig& dialog) {
    if (dialog.dialogName == DialogsRoomConfig::OUTRO) {
        ShowEndRoomWindow();
    } else {
        // The room comes from the dialog that has just ended, so the farewell belongs to the same
        // room.
        DialogController::Instance()->ShowDialog(dialog.room, DialogsRoomConfig::OUTRO);
    }
}

void SelectRoomController::ShowEndRoomWindow() {
    // Without this, the end of any later dialog would start the farewell or the reward again.
    DialogController::Instance()->OnDialogComplete.Unsubscribe(this, &SelectRoomController::AtDialogComplete);
    // The interfaces stay hidden until the player presses Continue, whose handler shows them
    // again.
    UIMaster::InterfaceHider()->SetInterfacesVisible(false);
    compliteRoomWindow->SetWindow().Show();
}

void SelectRoomController::CompliteRoomWindow_OnClickContinue() {
    UIMaster::InterfaceHider()->SetInterfacesVisible(true);
}

void SelectRoomController::DEV_ShowRewardWindow() { compliteRoomWindow->SetWindow().Show(); }

// For room 3 it completes rooms 0 to 2 and opens room 3; the break leaves later rooms untouched,
// which relies on the list being in number order. The shared numbers are not written here:
// AtDataLoaded works them out from the record.
void SelectRoomController::DEV_LoadNeededRoom(int roomId) {
    for (RoomData& room : Data().Rooms.At(PlayType::story)) {
        if (room.RoomId > roomId) break;
        RoomObjectsController::Instance()->AddDataRoomCheat(room.RoomId);
        room.State = room.RoomId < roomId ? RoomState::Completed : RoomState::Active;
    }
    m_SceneController->LoadScene(Scenes::Meta);
}

} // namespace qb

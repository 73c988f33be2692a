/*
 * Builds the current room's objects from its configuration and the saved decoration, and handles
 * the exchange between a tapped object and the look chooser. BuildRoom looks up the record's entry
 * for the current kind of play and fills m_AllRoomObjects from a pool, so the active room number
 * and its entry must be in place before it runs. A tap passes the blocker checks, waits for the
 * end of the frame, then either raises OnSwitchClick or opens the chooser. The chooser's accept
 * and cancel events come back here, where an accepted look is written to the object's data and the
 * room slides back.
 */
#include "meta/decoration/room_objects_controller.hpp"

#include "board/field/play_type_master.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/hit_test.hpp"
#include "framework/startup/scene_controller.hpp"
#include "meta/decoration/room_object_bords_fitter.hpp"
#include "meta/decoration/select_room_object_panel.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/rooms/room_helper.hpp"
#include "meta/rooms/room_master.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {
namespace {

using SavedRoom = RoomObjects::BigData::RoomData;

constexpr float kPanTime = 0.4f;

// Without a configuration the room gets an empty object list, which FindOrAddObject can fill when
// the room is built. Objects listed here start blocked and with the default look, from
// ObjectData's own initial values.
SavedRoom NewRoomData(int room, const std::shared_ptr<RoomObjectsConfig>& config) {
    SavedRoom data{.Room = room};
    if (!config) return data;
    for (const auto& object : config->configs)
        data.AllObjects.push_back(std::make_shared<ObjectData>(ObjectData{object->roName}));
    return data;
}

SavedRoom CreateRoomData(int room) { return NewRoomData(room, RoomMaster::GetRoomConfig(room, Bundles::kStory)); }

SavedRoom CreateHolidayRoomData(Holidays holiday) {
    return NewRoomData(static_cast<int>(holiday), RoomMaster::GetHolidayRoomConfig(holiday));
}

void InitDefault(RoomObjects::BigData& data) {
    data.AllRooms.push_back(CreateRoomData(0));
    // A player who has lost only this record stays in their room.
    data.ActiveRoomID = RoomHelper::CurrentActiveRoomForBundleStarter();
    if (data.ActiveRoomID != 0) data.AllRooms.push_back(CreateRoomData(data.ActiveRoomID));
    Log::Info("RoomObjectsController >>> INIT DEFAULT");
}

bool HasRoom(const std::vector<SavedRoom>& rooms, int room) {
    return std::ranges::count(rooms, room, &SavedRoom::Room) > 0;
}

/// An object that a content update has brought joins the record.
std::shared_ptr<ObjectData> FindOrAddObject(SavedRoom& room, const std::string& name) {
    const auto found = std::ranges::find(room.AllObjects, name, &ObjectData::RoomObjectName);
    if (found != room.AllObjects.end()) return *found;
    Log::Error("BUILD ROOM >>> {} not found", name);
    return room.AllObjects.emplace_back(std::make_shared<ObjectData>(ObjectData{name}));
}

void SetBordsAndInterfaceVisible(bool visible) {
    RoomMaster::SetActiveBordsVisible(visible);
    UIMaster::InterfaceHider()->SetInterfacesVisible(visible);
}

} // namespace

REGISTER(RoomObjectsController, Stage{PhaseM2, 71}, SceneBeanController{});

void RoomObjectsController::Preload() {
    Controller::Preload();
    m_Pool = SmartPool(roomObjectTemplate, parent).ActivateDefaultTransformValidation();
    selectObjectPanel->OnAccept.Subscribe(this, &RoomObjectsController::AtRoomObjectViewSelected);
    selectObjectPanel->OnCancel.Subscribe(this, &RoomObjectsController::AtSelectPanelCancel);
}

void RoomObjectsController::Init() {
    const bool isStory = PlayTypeMaster::IsStoryType();
    m_SelectRoomController->AtRoomSelectedInWindow(isStory ? Data().ActiveRoomID : Data().ActiveHolidayRoomID);
    // The room has to be downloaded first, and may never come: until it does, the player stays in the old one.
    const int selected = SelectRoomController::ActiveRoomID();
    // The selection wins over the record. If the record says 3 while the selection is still 2, the
    // record is set back to 2 and room 2 is built.
    if (isStory && Data().ActiveRoomID != selected) AtRoomChanged(selected);
    Adaptate(ResolutionAdapterMaster::Resolution());
    selectObjectPanel->Init();
}

void RoomObjectsController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_ClickBlockers = WithRole<IInputBlocker>(controllers);
}

std::shared_ptr<BaseData> RoomObjectsController::CreateNewData() {
    const auto data = std::make_shared<RoomObjects::BigData>();
    InitDefault(*data);
    return data;
}

void RoomObjectsController::AtDataLoaded() {
    Bridge_1_2_0();
    BuildRoom();
}

// Early versions did not save which room the player was in.
void RoomObjectsController::Bridge_1_2_0() {
    constexpr std::string_view kGroup = "fixes", kFlag = "Room_change_from_1.1.0", kVersion = "1.6.0";
    if (BridgeFlags::GetFlag(kGroup, kFlag, kVersion)) return;
    const int rooms = static_cast<int>(Data().AllRooms.size());
    // The last entry is taken as the latest room: three entries with room 0 active give room 2.
    // With fewer than three entries, room 0 is kept.
    if (Data().ActiveRoomID == 0 && rooms >= 3) Data().ActiveRoomID = rooms - 1;
    // The flag is set even when nothing was corrected, so a player who later goes back to room 0
    // is not moved by this step.
    BridgeFlags::SetFlag(kGroup, kFlag, kVersion, 1);
}

void RoomObjectsController::AtRoomChanged(int roomId) {
    Log::Info("ROOM >>> Set Room Id {0}", roomId);
    Data().ActiveRoomID = roomId;
    const bool isNew = !HasRoom(Data().AllRooms, roomId);
    Log::Info("Комната не найдена: {0}", isNew ? "True" : "False");
    if (isNew) Data().AllRooms.push_back(CreateRoomData(roomId));
    BuildRoom();
}

Value RoomObjectsController::PutRunAside(Holidays holiday) {
    std::vector<SavedRoom> rooms;
    std::ranges::copy_if(Data().AllHolidayRooms, std::back_inserter(rooms),
                         [&](const SavedRoom& room) { return room.Room == static_cast<int>(holiday); });
    Value part = ToValue(rooms, Format::Binary);
    TakeRunBack(holiday, {});
    return part;
}

void RoomObjectsController::TakeRunBack(Holidays holiday, const Value& part) {
    // Erasing first keeps a returned run from standing beside an older entry for the same holiday,
    // where a lookup would stop at the first match. A null part only erases, which is how
    // PutRunAside uses it.
    std::erase_if(Data().AllHolidayRooms,
                  [&](const SavedRoom& room) { return room.Room == static_cast<int>(holiday); });
    if (!part.IsNull())
        std::ranges::move(FromValue<std::vector<SavedRoom>>(part), std::back_inserter(Data().AllHolidayRooms));
    Data().SetHasChanges(true);
}

void RoomObjectsController::AddDataRoomHoliday(Holidays holiday) {
    const int room = Data().ActiveHolidayRoomID = static_cast<int>(holiday);
    if (HasRoom(Data().AllHolidayRooms, room)) return;
    Data().AllHolidayRooms.push_back(CreateHolidayRoomData(holiday));
}

void RoomObjectsController::AddDataRoomCheat(int roomId) {
    Data().ActiveRoomID = roomId;
    if (!HasRoom(Data().AllRooms, roomId)) {
        Data().AllRooms.push_back(CreateRoomData(roomId));
        Log::Info("RoomObjectsController >>> ADD");
    }
    BuildRoom();
}

void RoomObjectsController::BuildRoom() {
    // Clearing comes before the checks below, so when they fail GetRoomObject finds nothing of the
    // previous room.
    m_Pool.ReturnAllItems();
    m_AllRoomObjects.clear();
    SavedRoom* const saved = Data().TryGetRoom();
    const bool isHoliday = PlayTypeMaster::IsHolidaysType();
    // While the selection names another room a switch is about to follow; the two rooms' objects must not mix.
    if (!saved || (!isHoliday && saved->Room != RoomHelper::CurrentActiveRoomForBundleStarter())) return;

    const auto config = isHoliday ? RoomMaster::GetHolidayRoomConfig(PlayTypeMaster::CurrentHoliday())
                                  : RoomMaster::GetRoomConfig(saved->Room, Bundles::kStory);
    // FindOrAddObject may add objects to this room during the build. That leaves saved valid,
    // whereas adding a room to the record could move the entry that it points to.
    const auto lookup = [saved](const RoomObjectConfig& object) { return FindOrAddObject(*saved, object.roName); };
    m_AllRoomObjects = RoomBuilder::BuildRoom([this] { return PopRoomObject(); }, *parent, config, lookup);
}

Ref<RoomObject> RoomObjectsController::PopRoomObject() {
    const auto [object, isNew] = m_Pool.PopNoting();
    // A reused object still has its subscriptions from the first time; subscribing again would
    // handle one tap twice.
    if (isNew) {
        object->OnSwitchClick.Subscribe(this, &RoomObjectsController::AtSwitchClick);
        object->OnBordClick.Subscribe(this, &RoomObjectsController::AtBordClick);
    }
    return object;
}

Ref<RoomObject> RoomObjectsController::GetRoomObject(std::string_view name) const {
    const Ref<RoomObject>* object = m_AllRoomObjects.Find(name);
    return object ? *object : nullptr;
}

void RoomObjectsController::SetRoomObjectState(std::string_view objName, RoomObjectTaskStatus status,
                                               bool hideBord) const {
    const auto object = GetRoomObject(objName);
    if (!object) return;
    object->SetStatus(status);
    if (hideBord) object->Bord()->DoActive(false);
}

void RoomObjectsController::FitBords(const std::vector<std::string>& roomObjectNames) const {
    std::vector<Ref<RoomObject>> objects;
    for (const std::string& name : roomObjectNames) {
        if (const auto object = GetRoomObject(name)) {
            objects.push_back(object);
        } else {
            Log::Info("{} RoomObject не найден", name);
        }
    }
    bordsFitter->Fit(objects);
}

// The chooser's node stays active until its hiding slide has finished, so taps on the room are
// held off during the slide as well.
bool RoomObjectsController::BlocksClick() const { return selectObjectPanel->GetNode().IsActiveSelf(); }

bool RoomObjectsController::IsClickBlocked() const {
    // The walls lie behind the counters and buttons, whose taps are not meant for them.
    if (GraphicAt(Input::PointerPosition())) return true;
    return std::ranges::any_of(m_ClickBlockers, [](const auto& blocker) { return blocker->BlocksClick(); });
}

void RoomObjectsController::AtBordClick(const Ref<RoomObject>& sender) {
    if (IsClickBlocked()) return;
    m_SoundController->PlaySound("tap", sender->GetNode().Path());
    OnTaskBoardClick(sender);
}

void RoomObjectsController::AtSwitchClick(const Ref<RoomObject>& sender) {
    if (sender->Config().TrashBehaviour() || IsClickBlocked()) return;
    m_SoundController->PlaySound("tap", sender->GetNode().Path());
    // The routine takes its own copy of the reference, since it goes on after this call has
    // returned.
    StartRoutine(CRT_SwitchClick(sender));
}

// It waits because the same tap may have pressed the button that leaves the scene.
Routine RoomObjectsController::CRT_SwitchClick(Ref<RoomObject> sender) {
    co_await EndOfFrame{};
    if (m_SceneController->IsLoadingNow()) co_return;
    Log::Info("SwitchClick");
    if (!sender->Data().IsCompleted()) {
        SetRoomUp(*sender);
        OnSwitchClick(sender);
        co_return;
    }
    OnOpenPanel();
    if (PlayTypeMaster::IsHolidaysType()) {
        const auto tasks = TasksMirrorController::Instance();
        // The chooser reads the price from this box in SetTargetObject, so it must have the box
        // before OpenPanel.
        selectObjectPanel->SetHolidayTasksBox(tasks->GetHolidayTasksBoxByName(sender->RoomObjectName()));
    }
    OpenPanel(sender, nullptr);
    m_SwitchState = true;
}

void RoomObjectsController::ActivateRoomObjectSelection(std::string_view objName, Callback<> callback) {
    const auto object = GetRoomObject(objName);
    if (!object) return;
    OpenPanel(object, std::move(callback));
    m_SwitchState = false;
}

void RoomObjectsController::ActivateRoomObjectSelection(std::shared_ptr<HolidayTasksBox> holidayTasksBox,
                                                        std::string_view objName, Callback<> callback) {
    // The object is looked up first so that a missing one neither raises OnOpenPanel nor leaves a
    // new box in the chooser.
    if (!GetRoomObject(objName)) return;
    OnOpenPanel();
    selectObjectPanel->SetHolidayTasksBox(std::move(holidayTasksBox));
    ActivateRoomObjectSelection(objName, std::move(callback));
}

void RoomObjectsController::OpenPanel(const Ref<RoomObject>& object, Callback<> callback) {
    // DoShow has to precede SetTargetObject: for an uncompleted object that call can select the
    // first look through AtItemClick, which does nothing until DoShow has marked the chooser as
    // choosing.
    selectObjectPanel->DoShow();
    SetBordsAndInterfaceVisible(false);
    object->SetVisible(true);
    selectObjectPanel->SetTargetObject(object, std::move(callback));
    SetRoomUp(*object);
}

void RoomObjectsController::AtRoomObjectViewSelected(RoomObjectSkin skin) {
    ObjectData& data = selectObjectPanel->TargetObject()->Data();
    // After a delivery they come back when its rewards and its dialog are over.
    if (data.IsCompleted()) SetBordsAndInterfaceVisible(true);
    // The check above must see the status from before the choice, so this write follows it: an
    // object being delivered is not yet completed at that point.
    data.Status = RoomObjectTaskStatus::TaskCompleted;
    data.SelectedSkin = skin;
    SetRoomDown();
}

void RoomObjectsController::AtSelectPanelCancel() {
    selectObjectPanel->TargetObject()->RestoreVisibility();
    SetBordsAndInterfaceVisible(true);
    SetRoomDown();
}

void RoomObjectsController::SetRoomUp(const RoomObject& object) {
    // An object near the middle, or one without a view to measure, leaves the room where it is.
    // With minYRoom at 1, heights of 0.8 and -1 are not framed, and 1.5 is.
    if (std::abs(object.PositionView().y) <= minYRoom || object.Views().empty()) return;
    // The object comes to the middle of what the chooser leaves of the screen, but the room moves no further than its
    // limits, so that it never shows much of its ceiling or its floor.
    const Rect view = Screen::WorldRect();
    const float chooserTop = view.min.y + view.Height() * selectObjectPanel->GetNode().Size().y / Canvas::kHeight;
    const float objectY = object.Views().front()->GetNode().Position().y;
    // The room's current height is added because objectY already includes it. For example, a view
    // from -5 to 5 with a chooser over 40% of the canvas gives a chooserTop of -1 and a middle of
    // 2. With the room at 0, an object at 3 gives -1; one at -3 gives 5, which the default limits
    // cut to 2.
    const float framed = parent->Position().y + (chooserTop + view.max.y) / 2 - objectY;
    PanTo(std::clamp(framed, minYTweenPosition, maxYTweenPosition));
}

void RoomObjectsController::PanTo(float y) {
    // A squarish screen already shows the room's whole height.
    if (m_TypeAdapter == ResolutionType::IPad) return;
    // The old slide is killed before the comparison, so one that happens to be passing y cannot
    // carry the room further.
    m_RoomMoveTween.Kill();
    if (parent->Position().y != y) m_RoomMoveTween = TweenHelper::TweenDOMoveY(parent, y, kPanTime);
}

} // namespace qb

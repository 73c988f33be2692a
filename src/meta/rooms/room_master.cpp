/*
 * Finds, fetches and unloads the rooms' bundles, and reads configs, pictures and sheets for rooms
 * and holidays. ManageSelectRoomBundle lets RoomsToKeep choose the rooms, unloads earlier ones if
 * allowed, and passes each chosen room to TryLoadRoom. That asks HaveRoom first and turns to
 * LoadRoom only if the bundle was not found. A download's handle is kept for StopLoadingRoom, and
 * its outcome arrives through a callback. Most getters further down pass the request on to
 * KestruneResourceManager.
 */
#include "meta/rooms/room_master.hpp"

#include "content/bundles/asset_bundle_kestrune_controller.hpp"
#include "content/resources/kestrune_resource_manager.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/dialogs/dialog_config.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/rooms/room_helper.hpp"
#include "meta/rooms/select_room_big_config.hpp"
#include "services/web/web_manager.hpp"

namespace qb::RoomMaster {
namespace {

constexpr int kFirstManagedRoom = 2;
/// From this room on, the next one is fetched ahead.
constexpr int kFirstRoomFetchingAhead = 3;

// Holds a single handle: a second download replaces it, and StopLoadingRoom then reaches only the
// newer one.
RunState<RoutineHandle> g_CurrentLoading;
// While this is set, CheckExistingRoom says yes to any room without asking the loader, which also
// changes what LoadRoom and TryLoadRoomBeta return.
RunState<bool> g_SkipExistCheck;

Ref<AssetBundleLoader> LoaderOrComplain() {
    const auto loader = AssetBundleKestruneController::Loader();
    if (!loader) Log::Error("AssetBundleController not initialized");
    return loader;
}

// Turns the loader's answer into a yes or no: a null bundle means failure.
BundleComplete Reporting(Callback<bool> callback) {
    return {kNoOwner, [callback](const std::shared_ptr<Bundle>& bundle) { callback(bundle != nullptr); }};
}

// With room 4 selected, 6 the furthest and 10 in the record, this gives 4, 5, 6, 7, provided the
// room list is that long; at the start-up it gives just 4 and 6. The selected room alone decides
// about fetching ahead: with room 1 selected, 6 comes without 7.
std::vector<int> RoomsToKeep(int selected, int furthest, int roomsInRecord, bool isStart) {
    const bool fetchesAhead = selected >= kFirstRoomFetchingAhead && !isStart;
    std::vector<int> rooms;
    const auto keep = [&](int room) {
        // Low rooms and duplicates drop out before the room list is needed.
        if (room < kFirstManagedRoom || std::ranges::count(rooms, room) > 0) return;
        if (room >= Require(GetCommonRoomConfig(), "the room list").RoomsCount()) return;
        Log::Info("Want to load: {}", room);
        rooms.push_back(room);
    };
    for (const int room : {selected, furthest}) {
        keep(room);
        // The last room of the record has no next one to fetch: with 7 rooms, room 6 fails this
        // test.
        if (fetchesAhead && room < roomsInRecord - 1) keep(room + 1);
    }
    return rooms;
}

// The end itself is not unloaded: an end of 5 with room 3 selected clears 2 and 4, and an end of 2
// or less clears nothing.
void UnloadRoomsBefore(int end, int selected, std::string_view group) {
    for (int room = kFirstManagedRoom; room < end; ++room) {
        if (room == selected) continue;
        Log::Info("unload: {}", room);
        AssetBundleKestruneController::Loader()->Clear(Bundles::Numbered(group, room));
    }
}

bool CanSkipPackagedCopy(int room) { return room >= kFirstManagedRoom && Device::IsOnline(); }

/// The previews that ship with the game.
namespace LoaderDefaultRoomData {

std::shared_ptr<Sprite> Load(const std::string& subPath) {
    return Resources().Load<Sprite>("DefaultRoomData/" + subPath);
}
std::shared_ptr<Sprite> GetRoomPreview(int room) { return Load(fmt::format("RoomsPreviews/Preview{}", room)); }
std::shared_ptr<Sprite> GetRoomCharacter(int room) { return Load(fmt::format("RoomsCharacters/Character{}", room)); }
std::shared_ptr<Sprite> GetRoomDefaultPreview() { return Load("RoomsPreviews/DefaultPreview"); }

} // namespace LoaderDefaultRoomData

std::shared_ptr<DialogsRoomConfig> ParseDialogs(const std::shared_ptr<TextAsset>& sheet, int room) {
    return ParseSheet(sheet, [room](std::string_view text) { return DialogsParser::ParseCSV(text, room); });
}

} // namespace

bool SkipBundleRoomExistCheck() { return *g_SkipExistCheck; }

void SetSkipBundleRoomExistCheck(bool skip) { *g_SkipExistCheck = skip; }

// Only looks the name up among the loader's bundles and starts no loading, unlike HaveRoom.
// Without a loader the answer is no.
bool CheckExistingRoom(int room, std::string_view group) {
    if (*g_SkipExistCheck) return true;
    Log::Info("Can skip straming assets: {0} [Room: {1}]", CanSkipPackagedCopy(room), room);
    const auto loader = AssetBundleKestruneController::Loader();
    return loader && loader->GetBundleCollection().Contains(Bundles::Numbered(group, room));
}

// More than a question: both ways call a load method of the loader. Groups other than the event
// one go the story way.
bool HaveRoom(int room, std::string_view group) {
    return group == Bundles::kEvent ? HaveEventRoom(room, group) : HaveStoryRoom(room, group);
}

bool HaveStoryRoom(int room, std::string_view group) {
    Log::Info("Can skip streaming assets: {0} [Room: {1}]", CanSkipPackagedCopy(room), room);
    const auto loader = LoaderOrComplain();
    return loader && loader->FastLoadLocalBundle(Bundles::Numbered(group, room));
}

bool HaveEventRoom(int room, std::string_view group) {
    const auto loader = LoaderOrComplain();
    return loader && loader->LoadUpdatableBundle(Bundles::Numbered(group, room));
}

bool LoadRoom(int room, std::string_view group, Callback<bool> callback, bool isWaitingCallback) {
    const std::string name = Bundles::Numbered(group, room);
    Log::Info("Start Room Bundle Loading [{}]", name);
    const auto controller = AssetBundleKestruneController::Instance();
    if (!controller) Log::Error("AssetBundleController is dead");
    // A caller that does not wait gets false here, with no download started and its callback not
    // called. ManageSelectRoomBundle relies on this when it passes a null callback.
    if (!controller || !isWaitingCallback) return false;
    *g_CurrentLoading =
        controller->StartRoutine(controller->GetAssetBundleLoader().DownloadBundle(name, Reporting(callback)));
    // Says whether the bundle is there at this moment, so false is no failure; the download's
    // outcome goes to the callback.
    return CheckExistingRoom(room, group);
}

bool TryLoadRoom(int room, std::string_view group, Callback<bool> callback, bool isWaitingCallback) {
    // When the room is found, the callback is not called, so a caller has to act on the returned
    // true as well.
    return HaveRoom(room, group) || LoadRoom(room, group, std::move(callback), isWaitingCallback);
}

// Asks the loader for a local bundle and downloads nothing itself. Offline, or with the room
// already there, it returns without calling the completion.
bool TryLoadRoomBeta(int room, std::string_view group, Callback<bool> completion) {
    if (!Device::IsOnline()) return false;
    if (CheckExistingRoom(room, group)) return true;
    const std::string name = Bundles::Numbered(group, room);
    Log::Info("TryLoadRoomBeta: Start Bundle Loading [{}]", name);
    const auto loader = AssetBundleKestruneController::Loader();
    return loader && loader->FastLoadLocalBundle(name, Reporting(std::move(completion)));
}

void StopLoadingRoom() { g_CurrentLoading->Stop(); }

// The callback may run before this returns, when offline or when the bundle is found, or later,
// when it has to be downloaded. Callers must be ready for both.
void LoadEventBundle(int index, std::string_view group, Callback<bool> callback) {
    if (!Device::IsOnline()) {
        callback(LoadEventBundleFromPackagedCopy(index, group));
    } else if (HaveEventRoom(index, group)) {
        callback(true);
    } else {
        LoadRoom(index, group, std::move(callback), true);
    }
}

bool LoadEventBundleFromPackagedCopy(int index, std::string_view group) {
    const std::string name = Bundles::Numbered(group, index);
    if (const auto loader = AssetBundleKestruneController::Loader())
        return loader->FastLoadLocalBundle(name) != nullptr;
    Log::Error("Trying load bundle [{}] from SA, but AssetBundleKestruneController is null or not initialized", name);
    return false;
}

void ManageSelectRoomBundle(std::string_view group, bool canUnload, bool isStart) {
    try {
        const int selected = RoomHelper::CurrentActiveRoomForBundleStarter();
        const int furthest = RoomHelper::LastActiveRoom();
        const int roomsInRecord = RoomHelper::LastRoom();
        const std::vector<int> kept = RoomsToKeep(selected, furthest, roomsInRecord, isStart);
        // With 6 the furthest and 7 rooms in the record the end is min(6, 5) = 5, so rooms 2 to 4
        // go, except the selected one. Unloading comes before loading because it can clear a room
        // that was chosen to be fetched ahead, which the loop below then asks for again.
        if (canUnload) UnloadRoomsBefore(std::min(furthest, roomsInRecord - 2), selected, group);
        for (const int room : kept) {
            Log::Info("start loading: {}", room);
            // Without waiting, this goes no further than HaveRoom's attempt.
            TryLoadRoom(room, group, nullptr, false);
        }
    } catch (const std::exception& exception) {
        // An exception at any step above ends the whole preparation, the remaining rooms included.
        Log::Error("The rooms' bundles cannot be prepared: {}", exception.what());
        WebManager::ShowNoInternetWindowWithRestartAndBlockingStartButton();
    }
}

std::shared_ptr<SelectRoomBigConfig> GetCommonRoomConfig() {
    return KestruneResourceManager::GetCommonRoomConfig(Bundles::kCommon);
}

std::shared_ptr<TextAsset> GetRoomDescriptionsLocalization() {
    return KestruneResourceManager::GetRoomDescriptionsLocalization(Bundles::kCommon);
}

// The packaged picture wins over the common bundle's, and the default one stands in when both are
// missing.
std::shared_ptr<Sprite> GetRoomPreview(int room) {
    auto preview = LoaderDefaultRoomData::GetRoomPreview(room);
    if (!preview) preview = KestruneResourceManager::GetRoomPreview(room, Bundles::kCommon);
    return preview ? preview : LoaderDefaultRoomData::GetRoomDefaultPreview();
}

// There is no default picture at the end here, so the manager's answer is returned as it is, even
// if null.
std::shared_ptr<Sprite> GetCharacterPreview(int room) {
    const auto packaged = LoaderDefaultRoomData::GetRoomCharacter(room);
    return packaged ? packaged : KestruneResourceManager::GetCharacterPreview(room, Bundles::kCommon);
}

std::shared_ptr<RoomObjectsConfig> GetRoomConfig(int room, std::string_view group) {
    return KestruneResourceManager::GetRoomConfig(room, Bundles::Numbered(group, room));
}

std::shared_ptr<RoomObjectsConfig> GetHolidayRoomConfig(Holidays holiday) {
    return KestruneResourceManager::GetHolidayRoomConfig(holiday);
}

std::shared_ptr<Sprite> GetRoomObject(int room, std::string_view name, std::string_view group) {
    return KestruneResourceManager::GetSprite(Bundles::Numbered(group, room), name);
}

std::shared_ptr<Sprite> GetObjectIcon(int room, std::string_view name, std::string_view group) {
    return GetRoomObject(room, name, group);
}

std::shared_ptr<DialogsRoomConfig> GetRoomDialogConfig(int room) {
    return ParseDialogs(KestruneResourceManager::GetRoomCSV(room, "DialogsCSV"), room);
}

std::shared_ptr<DialogsRoomConfig> GetHolidayDialogConfig(Holidays holiday) {
    return ParseDialogs(KestruneResourceManager::GetHolidaysTextAsset(holiday, "QB Balance - DialogsHoliday"),
                        static_cast<int>(holiday));
}

// The two named characters come from the packaged resources and are the same in every room. For
// the others the type plays no part in the lookup: the room's bundle is asked for one fixed name,
// so they all get the same config there.
std::shared_ptr<CharacterConfig> GetCharacterConfig(CharacterType type, int room, std::string_view group) {
    if (type == CharacterType::None) return nullptr;
    if (type == CharacterType::Hazel || type == CharacterType::Barnaby) {
        return Resources().Load<CharacterConfig>(fmt::format("Characters/{0}/{0}", EnumName(type)));
    }
    return KestruneResourceManager::GetCharacterConfig(Bundles::Numbered(group, room), "_Character");
}

std::shared_ptr<TextAsset> GetRoomLocalization(int room) {
    return KestruneResourceManager::GetRoomCSV(room, "LocaleCSV");
}

std::shared_ptr<TextAsset> GetHolidayLocalization(Holidays holiday) {
    return KestruneResourceManager::GetHolidaysTextAsset(holiday, "QB Balance - LocaleHoliday");
}

std::shared_ptr<TasksRoomConfig> GetRoomTasksConfig(int room) {
    return ParseSheet(KestruneResourceManager::GetRoomCSV(room, "TasksCSV"),
                      [room](std::string_view text) { return TasksParser::ParseCSV(text, room); });
}

std::shared_ptr<TasksHolidayConfig> GetRoomTasksHolidayConfig(Holidays holiday) {
    return ParseSheet(KestruneResourceManager::GetTasksHolidayCSV(holiday, "QB Balance - TasksHoliday"),
                      [holiday](std::string_view text) { return TasksParser::ParseCSVHoliday(text, holiday); });
}

// Both controllers must exist by now. An order whose object is not found in the room is passed
// over.
void SetActiveBordsVisible(bool visible) {
    for (const auto& task : TasksMirrorController::Instance()->ActiveTasks()) {
        const auto object = RoomObjectsController::Instance()->GetRoomObject(task->Config().RoomObject);
        if (object) object->Bord()->DoActive(visible);
    }
}

} // namespace qb::RoomMaster

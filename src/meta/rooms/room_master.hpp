#pragma once

#include "content/bundles/bundles.hpp"
#include "content/resources/holidays.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Sprite;
}

namespace qb {

struct CharacterConfig;
enum class CharacterType;
struct DialogsRoomConfig;
struct RoomObjectsConfig;
struct SelectRoomBigConfig;
struct TasksHolidayConfig;
struct TasksRoomConfig;
struct TextAsset;

/// The one road to the rooms' content and to the bundles that hold it. A room's bundle is named by its group
/// (`Bundles::kStory` or `Bundles::kEvent`) and its number. Callbacks are told whether the bundle is now open.
namespace RoomMaster {

// Presence.
/// Whether the bundle is open; this alone opens nothing. Always true while the check is skipped.
bool CheckExistingRoom(int room, std::string_view group);
/// For a room-art test scene whose rooms come from elsewhere; it lasts for the run.
bool SkipBundleRoomExistCheck();
void SetSkipBundleRoomExistCheck(bool skip);
/// `HaveEventRoom` for the event group, `HaveStoryRoom` for any other.
bool HaveRoom(int room, std::string_view group);
/// Opens a cached or packaged copy. Without one it gives false, and starts a download in the background.
bool HaveStoryRoom(int room, std::string_view group);
/// Opens a cached copy only, so that a packaged event is brought up to date first.
bool HaveEventRoom(int room, std::string_view group);

// Downloads.
/// Starts nothing unless `isWaitingCallback` is set. True only when the bundle was already open.
bool LoadRoom(int room, std::string_view group, Callback<bool> callback, bool isWaitingCallback);
/// `HaveRoom`, or else `LoadRoom`.
bool TryLoadRoom(int room, std::string_view group, Callback<bool> callback, bool isWaitingCallback);
/// False offline. Otherwise as `HaveStoryRoom`, with the background download's outcome going to `completion`.
bool TryLoadRoomBeta(int room, std::string_view group, Callback<bool> completion);
/// Gives up waiting for the latest `LoadRoom`: its callback never runs.
void StopLoadingRoom();

// Event bundles.
/// Online, the cached or downloaded copy; offline, whichever the device has.
void LoadEventBundle(int index, std::string_view group, Callback<bool> callback);
bool LoadEventBundleFromPackagedCopy(int index, std::string_view group);

/// Fetches the selected and the furthest room and, except at the start, the rooms after them. With `canUnload` it
/// deletes the downloads of the rooms that the player has left behind. The first two rooms are never touched.
void ManageSelectRoomBundle(std::string_view group, bool canUnload, bool isStart);

// What all rooms share. Every getter from here on gives null for content that is missing.
std::shared_ptr<SelectRoomBigConfig> GetCommonRoomConfig();
std::shared_ptr<TextAsset> GetRoomDescriptionsLocalization();
/// A room without a preview gets the default one.
std::shared_ptr<Sprite> GetRoomPreview(int room);
std::shared_ptr<Sprite> GetCharacterPreview(int room);

// Decoration.
std::shared_ptr<RoomObjectsConfig> GetRoomConfig(int room, std::string_view group);
std::shared_ptr<RoomObjectsConfig> GetHolidayRoomConfig(Holidays holiday);
std::shared_ptr<Sprite> GetRoomObject(int room, std::string_view name, std::string_view group);
std::shared_ptr<Sprite> GetObjectIcon(int room, std::string_view name, std::string_view group);

// Dialogs and texts.
std::shared_ptr<DialogsRoomConfig> GetRoomDialogConfig(int room);
std::shared_ptr<DialogsRoomConfig> GetHolidayDialogConfig(Holidays holiday);
std::shared_ptr<CharacterConfig> GetCharacterConfig(CharacterType type, int room, std::string_view group);
std::shared_ptr<TextAsset> GetRoomLocalization(int room);
std::shared_ptr<TextAsset> GetHolidayLocalization(Holidays holiday);

// Orders.
std::shared_ptr<TasksRoomConfig> GetRoomTasksConfig(int room);
std::shared_ptr<TasksHolidayConfig> GetRoomTasksHolidayConfig(Holidays holiday);
/// Shows or hides the task boards of the active orders.
void SetActiveBordsVisible(bool visible);

} // namespace RoomMaster
} // namespace qb

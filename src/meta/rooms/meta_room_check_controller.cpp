#include "meta/rooms/meta_room_check_controller.hpp"

#include "meta/rooms/room_helper.hpp"
#include "meta/rooms/room_master.hpp"
#include "services/web/no_internet_controller.hpp"
#include "ui/windows/change_screen_roll.hpp"
#include "ui/windows/download_asset_window.hpp"

namespace qb {

REGISTER(MetaRoomCheckController, Stage{PhaseMCheckRoom, 0});

OperationStatus MetaRoomCheckController::Initing() {
    if (CheckRoom(RoomHelper::CurrentActiveRoom())) return {};
    // The start-up would open the curtain only at its end, and the player has to see why it waits.
    ChangeScreenRoll::DoRollOut();
    return {Operation::Failed, Operation::Async};
}

// Scenes are loaded directly, because the scene switcher would save records that have not been loaded.
bool MetaRoomCheckController::CheckRoom(int roomId) {
    if (RoomMaster::HaveRoom(roomId, Bundles::kStory)) {
        Log::Info("meta checker: success found room");
        return m_IsChecked = true;
    }
    Log::Info("meta checker: havent room");
    if (NoInternetController::NoInternet()) {
        Log::Error("meta checker: no internet");
        NoInternetController::Instance()->ShowNoInternetWindow({kNoOwner, [] { World::LoadScene("Meta"); }});
        return false;
    }
    Log::Info("meta checker: try to load");
    downloadAssetWindow->OnCancel.Subscribe(this, &MetaRoomCheckController::AtCancel);
    downloadAssetWindow->Show();
    RoomMaster::LoadRoom(roomId, Bundles::kStory, {this, [this, roomId](bool ok) { AtRoomLoaded(roomId, ok); }}, true);
    return false;
}

void MetaRoomCheckController::AtRoomLoaded(int roomId, bool succeeded) {
    downloadAssetWindow->OnCancel.Unsubscribe(this, &MetaRoomCheckController::AtCancel);
    downloadAssetWindow->Dismiss();
    if (succeeded) {
        Log::Info("meta checker: complete download room");
        m_IsChecked = true;
    } else {
        Log::Error("meta checker: Error Room Bundle Loading {0}", roomId);
        World::LoadScene("Start");
    }
}

// Without its room the scene has nothing to show.
void MetaRoomCheckController::AtCancel() {
    RoomMaster::StopLoadingRoom();
    World::LoadScene("Start");
}

} // namespace qb

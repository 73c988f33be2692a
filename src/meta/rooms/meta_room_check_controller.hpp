#pragma once

#include "framework/startup/controller.hpp"

namespace qb {

class DownloadAssetWindow;

/// Holds the room scene's start-up until the content of the room to be shown is on the device.
class MetaRoomCheckController : public Controller<MetaRoomCheckController> {
public:
    OperationStatus Initing() override;
    bool IsChecked() const { return m_IsChecked; }

private:
    /// Whether the room is there already. If not, it starts the download or tells the player why it cannot.
    bool CheckRoom(int roomId);
    void AtRoomLoaded(int roomId, bool succeeded);
    void AtCancel();

    Ref<DownloadAssetWindow> downloadAssetWindow;
    bool m_IsChecked = false;

    DESCRIBE(MetaRoomCheckController, (), downloadAssetWindow)
};

} // namespace qb

#pragma once

#include "board/field/holiday_runs.hpp"
#include "content/resources/holidays.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "meta/rooms/room_change_listener.hpp"
#include "meta/rooms/select_room_data.hpp"
#include "ui/windows/input_blocker.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {

class CompliteRoom;
struct DialogConfig;
class DownloadAssetWindow;
class SceneController;
struct SelectRoomBigConfig;
class SelectRoomButton;
class SelectRoomWindow;
class SoundController;

/// Leads the player through the story's rooms: it knows which are open, switches between them, and plays each room's
/// beginning and end. It marks its record only when a holiday's new run makes that holiday's entry anew.
class SelectRoomController : public BaseController,
                             public DataController<SelectRoom::GeneralData_1_10_0>,
                             public IMasterController,
                             public IInputBlocker,
                             public IWindowsHolder,
                             public IHolidayRunPart {
public:
    // Room numbers that stay valid in the board scene.
    /// The room being played; in holiday play, the holiday's number.
    static int ActiveRoomID();
    /// The furthest story room opened; -1 before it is known.
    static int LastActiveRoomID();
    /// The last unfinished room as of the scene's start or the latest first entrance; without one, the very last.
    static int LastRoomID();
    /// How many story rooms there are.
    static int LastInConfigRoom();
    static bool IsLastRoom() { return LastRoomID() == ActiveRoomID(); }
    /// Takes LastActiveRoomID from the record.
    static void UpdateLastActive(SelectRoom::GeneralData_1_10_0& record);

    // Choosing a room.
    void ShowWindow();
    /// Switches to the room, after downloading it if need be. It may be called before Init.
    void AtRoomSelectedInWindow(int roomId);

    // Progress.
    /// Whether this number is the one after the last story room's.
    bool CompliteGame(int selectedId) const;
    bool CompliteRoom(int selectedId) const;
    /// In holiday play the current holiday takes the state too.
    void SetRoomState(int roomId, RoomState state);
    /// Completes a story room that is not the last, and opens the next as the furthest.
    void OpenRoomAfter(int roomId);

    // For the developer panel.
    void DEV_LoadNeededRoom(int roomId);
    void DEV_ShowRewardWindow();
    /// What follows the delivery of a room's last order.
    void AtLastTaskCompleted();

    void Init() override;
    OperationStatus PostInit() override;
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;
    bool BlocksClick() const override;
    /// A room's end holds the windows that open by themselves, as its dialogs do.
    bool HoldsWindows() const override;
    std::shared_ptr<BaseData> CreateNewData() override;
    std::shared_ptr<BaseData> ParseData(const std::string& json) override;
    int LoadOrder() const override { return 10; }

    /// The holiday room's entry: whether it is open and has told its introduction.
    std::string_view RunPartName() const override { return "RoomEntry"; }
    Value PutRunAside(Holidays holiday) override;
    void TakeRunBack(Holidays holiday, const Value& part) override;

private:
    void AtDataLoaded() override;
    void TryExtendData(int roomsCount);
    RoomData& ActiveRoomData() const;
    /// Its list and its place there.
    std::pair<PlayType, int> ActiveRoomPlace() const;
    void SetLastActiveRoom(int roomId);

    void DownloadRoom(int roomId);
    void AtRoomDownloaded(int roomId, bool succeeded);
    /// In a room on the screen, the curtain closes over it first; before the scene has started, at once.
    void SwitchRoom(int roomId);
    Routine CRT_SwitchUnderTheCurtain();
    void ChangeRoom(int roomId);
    void SetRoom();
    void PlayIntro(std::pair<PlayType, int> place);
    void AtIntroComplete(const DialogConfig& dialog);
    void RefreshGlow() const;

    void AtDialogComplete(const DialogConfig& dialog);
    void ShowEndRoomWindow();
    void CompliteRoomWindow_OnClickContinue();

    Ref<SelectRoomButton> showWindowButton;
    Ref<SelectRoomWindow> window;
    /// Sizes a new record; the content's own list then adds what is missing.
    std::shared_ptr<SelectRoomBigConfig> config;
    Ref<qb::CompliteRoom> compliteRoomWindow;
    Ref<DownloadAssetWindow> downloadAssetWindow;
    Inject<SoundController> m_SoundController;
    Inject<SceneController> m_SceneController;

    std::vector<Ref<IRoomChangeListener>> m_RoomChangeListeners;
    /// The list and place of the room whose introduction is playing.
    std::pair<PlayType, int> m_Intro{PlayType::story, 0};
    /// The room that the closing curtain leads to; the latest choice, if another comes meanwhile.
    std::optional<int> m_RoomUnderTheCurtain;
    bool m_HasStarted = false;

    DESCRIBE(SelectRoomController, (DataController<SelectRoom::GeneralData_1_10_0>), showWindowButton, window, config,
             compliteRoomWindow, downloadAssetWindow, m_SoundController, m_SceneController)
};

} // namespace qb

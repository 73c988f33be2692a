#pragma once

#include "board/field/holiday_runs.hpp"
#include "content/resources/holidays.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/util/smart_pool.hpp"
#include "meta/decoration/room_builder.hpp"
#include "meta/rooms/room_change_listener.hpp"
#include "ui/widgets/resolution_adapter.hpp"
#include "ui/windows/input_blocker.hpp"

namespace qb {

class HolidayTasksBox;
class RoomObjectBordsFitter;
class SceneController;
class SelectRoomController;
class SelectRoomObjectPanel;
class SoundController;

/// Builds the room from its configuration and the saved decoration, routes taps on its objects and their task boards,
/// and opens the look chooser. It marks its record only when a holiday's room is put aside with its run or taken back.
class RoomObjectsController : public Controller<RoomObjectsController>,
                              public DataController<RoomObjects::BigData>,
                              public IMasterController,
                              public IInputBlocker,
                              public IRoomChangeListener,
                              public IResolutionAdapter,
                              public IHolidayRunPart {
public:
    // The built room. Names that it lacks are passed over.
    Ref<RoomObject> GetRoomObject(std::string_view name) const;
    const RoomBuilder::Objects& AllRoomObjects() const { return m_AllRoomObjects; }
    void SetRoomObjectState(std::string_view objName, RoomObjectTaskStatus status, bool hideBord) const;
    /// Moves these objects' task boards clear of each other, the interface and the screen's edges.
    void FitBords(const std::vector<std::string>& roomObjectNames) const;

    // The look chooser, opened for a delivery. The callback runs once the player has taken a look.
    void ActivateRoomObjectSelection(std::string_view objName, Callback<> callback);
    void ActivateRoomObjectSelection(std::shared_ptr<HolidayTasksBox> holidayTasksBox, std::string_view objName,
                                     Callback<> callback);
    Ref<SelectRoomObjectPanel> SelectObjectPanel() const { return selectObjectPanel; }
    /// False while the chooser serves a delivery; true once it was opened to change a look, or cancelled.
    bool SwitchState() const { return m_SwitchState; }
    void SetSwitchState(bool value) { m_SwitchState = value; }
    bool BlocksClick() const override;

    // Adding rooms to the record.
    /// For a holiday that starts; the caller reloads the scene.
    void AddDataRoomHoliday(Holidays holiday);
    /// For the developer's room loader.
    void AddDataRoomCheat(int roomId);

    Event<Ref<RoomObject>> OnTaskBoardClick;
    /// A tap on an object that is not installed.
    Event<Ref<RoomObject>> OnSwitchClick;
    /// The chooser opens to change a look, or for a holiday's delivery.
    Event<> OnOpenPanel;

    void Preload() override;
    void Init() override;
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;
    std::shared_ptr<BaseData> CreateNewData() override;
    int LoadOrder() const override { return 10; }
    void AtRoomChanged(int roomId) override;
    void Adaptate(ResolutionType type) override { m_TypeAdapter = type; }

    /// The holiday's room, with its looks.
    std::string_view RunPartName() const override { return "Room"; }
    Value PutRunAside(Holidays holiday) override;
    void TakeRunBack(Holidays holiday, const Value& part) override;

private:
    void AtDataLoaded() override;
    void Bridge_1_2_0();
    void BuildRoom();
    Ref<RoomObject> PopRoomObject();

    bool IsClickBlocked() const;
    void AtBordClick(const Ref<RoomObject>& sender);
    void AtSwitchClick(const Ref<RoomObject>& sender);
    Routine CRT_SwitchClick(Ref<RoomObject> sender);

    void OpenPanel(const Ref<RoomObject>& object, Callback<> callback);
    void AtRoomObjectViewSelected(RoomObjectSkin skin);
    void AtSelectPanelCancel();

    void SetRoomUp(const RoomObject& object);
    void SetRoomDown() { PanTo(0); }
    void PanTo(float y);

    Ref<RoomObject> roomObjectTemplate;
    /// Holds the objects; it is scaled to the screen and panned.
    Ref<Node> parent;
    Ref<SelectRoomObjectPanel> selectObjectPanel;
    Ref<RoomObjectBordsFitter> bordsFitter;
    /// An object further than this from the room's middle is brought towards it while it is being dressed, above the
    /// chooser, the room moving between these two heights.
    float minYRoom = 1;
    float minYTweenPosition = -1.8f;
    float maxYTweenPosition = 2;
    Inject<SceneController> m_SceneController;
    Inject<SelectRoomController> m_SelectRoomController;
    Inject<SoundController> m_SoundController;

    SmartPool<RoomObject> m_Pool;
    RoomBuilder::Objects m_AllRoomObjects;
    std::vector<Ref<IInputBlocker>> m_ClickBlockers;
    Tween m_RoomMoveTween;
    ResolutionType m_TypeAdapter = ResolutionType::Wide;
    bool m_SwitchState = false;

    DESCRIBE(RoomObjectsController, (DataController<RoomObjects::BigData>), roomObjectTemplate, parent,
             selectObjectPanel, bordsFitter, minYRoom, minYTweenPosition, maxYTweenPosition, m_SceneController,
             m_SelectRoomController, m_SoundController)
};

} // namespace qb

#include <set>

#include "board/field/play_type_master.hpp"
#include "support/room_test.hpp"
#include "ui/windows/change_screen_roll.hpp"

namespace qb {
namespace {

/// Inside Christmas, so that the holiday's scenes are walked too.
class CurtainTest : public RoomTest {
protected:
    CurtainTest() { now = DateTime::From({2026, 12, 20, 10}); }

    /// What the screen shows: a scene, each of which has a switch of its own, and the room in it.
    struct Picture {
        Ref<SceneController> scene;
        int room = 0;
        std::string name;
    };
    static Picture Shown() {
        return {World::Find<SceneController>(), SelectRoomController::ActiveRoomID(),
                fmt::format("{} room {}", World::SceneName(), SelectRoomController::ActiveRoomID())};
    }

    /// Each frame: the backdrop behind the curtain shows only once it has closed, and a new scene or room takes the
    /// old one's place only under a closed curtain.
    void Watch() {
        afterEachFrame = [this] {
            const Ref<ChangeScreenRoll> roll = World::Find<ChangeScreenRoll>();
            const Ref<Node> backdrop = roll ? roll->GetNode().Find("BackGround") : nullptr;
            const Picture shown = Shown();
            if (backdrop && backdrop->IsActive() && !ChangeScreenRoll::HasClosed())
                m_Faults.insert("the backdrop over " + shown.name + " while the curtain closes");
            if (m_Shown && (shown.scene.Get() != m_Shown->scene.Get() || shown.room != m_Shown->room)) {
                ++m_Changes;
                if (!m_WasClosed) m_Faults.insert(m_Shown->name + " gave way to " + shown.name + " in sight");
            }
            m_Shown = shown;
            m_WasClosed = ChangeScreenRoll::HasClosed();
        };
    }
    void Settle() {
        Play(2);
        if (CanTap("SkipDialog")) Tap("SkipDialog");
        Play(1);
    }
    void Switch(std::string_view button, std::string_view scene) {
        Tap(button);
        WaitScene(scene);
        Settle();
    }

    std::set<std::string> m_Faults;
    std::optional<Picture> m_Shown;
    int m_Changes = 0;
    bool m_WasClosed = false;
};

// The player sees the curtain close over the room or the board that was on the screen, never over another picture,
// whichever way the game changes it: the start's play button, a scene loaded anew, a room chosen in the Rooms window,
// the switch between the room and the board, and the holiday's window, in the story and in the holiday.
TEST_F(CurtainTest, EveryChangeOfSceneOrRoomClosesTheCurtainOverWhatWasShown) {
    Watch();
    EnterRoom();
    Play(1);
    if (!Dialog().empty()) SkipDialog(Dialog());
    Selection().DEV_LoadNeededRoom(1);
    WaitForNewScene();
    Settle();
    ASSERT_EQ(SelectRoomController::ActiveRoomID(), 1);
    ChooseRoom(0);
    Settle();
    EXPECT_EQ(SelectRoomController::ActiveRoomID(), 0) << "the Rooms window led to the first room";
    Switch("SwitchSceneButton", "Core");
    Switch("SwitchSceneButton", "Meta");
    Tap("HolidayButton/Button");
    WaitUntil([this] { return CanTap("Start/Open"); }, "the holiday window");
    Tap("Start/Open");
    WaitUntil([] { return PlayTypeMaster::IsHolidaysType() && DialogController::Instance(); }, "the holiday");
    Play(3);
    Settle();
    Switch("SwitchSceneButton", "Core");
    Switch("SwitchSceneButton", "Meta");
    EXPECT_THAT(m_Faults, testing::IsEmpty());
    EXPECT_GE(m_Changes, 8) << "every change was watched";
}

} // namespace
} // namespace qb

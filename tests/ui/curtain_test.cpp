#include "board/field/play_type_master.hpp"
#include "support/room_test.hpp"
#include "ui/windows/change_screen_roll.hpp"

namespace qb {
namespace {

/// Inside Christmas, so that the holiday's scenes are walked too.
class CurtainTest : public RoomTest {
protected:
    CurtainTest() { now = DateTime::From({2026, 12, 20, 10}); }

    /// Each frame: the backdrop behind the curtain shows only once it has closed, and a new scene takes the old one's
    /// place only under a closed curtain.
    void Watch() {
        afterEachFrame = [this] {
            const Ref<ChangeScreenRoll> roll = World::Find<ChangeScreenRoll>();
            const Ref<Node> backdrop = roll ? roll->GetNode().Find("BackGround") : nullptr;
            const std::string scene = World::SceneName();
            if (backdrop && backdrop->IsActive() && !ChangeScreenRoll::HasClosed())
                m_Faults.push_back("the backdrop over " + scene + " while the curtain closes");
            if (!m_Scene.empty() && scene != m_Scene && !m_WasClosed)
                m_Faults.push_back(m_Scene + " gave way to " + scene + " before the curtain had closed");
            m_Scene = scene;
            m_WasClosed = ChangeScreenRoll::HasClosed();
        };
    }
    void Switch(std::string_view button, std::string_view scene) {
        Tap(button);
        WaitScene(scene);
        Play(2);
        if (CanTap("SkipDialog")) Tap("SkipDialog");
        Play(1);
    }

    std::vector<std::string> m_Faults;
    std::string m_Scene;
    bool m_WasClosed = false;
};

// The player sees the curtain close over the room or the board that was on the screen, never over another picture.
TEST_F(CurtainTest, EverySwitchOfScenesClosesTheCurtainOverTheSceneThatWasShown) {
    EnterRoom();
    Play(1);
    if (!Dialog().empty()) SkipDialog(Dialog());
    Watch();
    Switch("SwitchSceneButton", "Core");
    Switch("SwitchSceneButton", "Meta");
    Tap("HolidayButton/Button");
    WaitUntil([this] { return CanTap("Start/Open"); }, "the holiday window");
    Tap("Start/Open");
    WaitUntil([] { return PlayTypeMaster::IsHolidaysType() && DialogController::Instance(); }, "the holiday");
    Play(3);
    if (CanTap("SkipDialog")) Tap("SkipDialog");
    Play(1);
    Switch("SwitchSceneButton", "Core");
    Switch("SwitchSceneButton", "Meta");
    EXPECT_THAT(m_Faults, testing::IsEmpty());
    EXPECT_FALSE(m_Scene.empty());
}

} // namespace
} // namespace qb

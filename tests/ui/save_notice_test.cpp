/*
 * Checks that a notice window tells the player when saving starts to fail and when it works again,
 * without repeating itself within a run. A FullDisk object makes saves fail for as long as it
 * lives, so its scope decides which saves are hit. The tests force a save or leave the scene, then
 * read the open window and the saving state from the game's state.
 */
#include <filesystem>

#include "framework/startup/mini_game_master.hpp"
#include "support/game_test.hpp"
#include "ui/windows/change_screen_roll.hpp"

namespace qb {
namespace {

class SaveNoticeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AllowError("was not saved");
        AllowError("was not written");
    }

    // Null becomes an empty string, so "" in the checks means that no window is open.
    std::string Window() {
        const Value window = State()["window"];
        return window.IsNull() ? "" : window.AsText();
    }
    void SaveAndLook() {
        MiniGameMaster::ForceSave();
        Play(1);
    }
    void Close() {
        Tap("SaveNoticeWindow/Body/Ok");
        Play(1);
    }
};

TEST_F(SaveNoticeTest, ThePlayerIsToldOnceThatProgressCannotBeSavedAndOnceThatItIsSavedAgain) {
    struct Case {
        std::string language;
        std::string_view failed, saved;
    };
    for (const auto& [language, failed, saved] :
         {Case{"en", "Your progress cannot be saved", "Your progress is being saved again"},
          Case{"ru", "Не удаётся сохранить ваш прогресс", "Ваш прогресс снова сохраняется"}}) {
        SCOPED_TRACE(language);
        // Each language gets a run of its own, with the language set before the room is entered.
        // The new run also lets the notices show again, since the previous pass has used them up.
        if (IsRunning()) Quit();
        device->language = language;
        EnterRoom();
        SaveAndLook();
        EXPECT_EQ(Window(), "");
        {
            const test::FullDisk disk;
            SaveAndLook();
            EXPECT_EQ(Window(), "SaveNoticeWindow");
            EXPECT_TRUE(Shows(failed));
            EXPECT_FALSE(State()["saving"]["written"].AsBool());
            Close();
            SaveAndLook();
            EXPECT_EQ(Window(), "") << "once in a run";
        }
        // The full disk went out of scope with the block above, so this save succeeds.
        SaveAndLook();
        EXPECT_TRUE(Shows(saved));
        EXPECT_TRUE(State()["saving"]["written"].AsBool());
        Close();
        {
            const test::FullDisk disk;
            SaveAndLook();
        }
        // A second failure and recovery in the same run stay silent. Nothing here closes a window
        // in between, so the one check covers both notices.
        SaveAndLook();
        EXPECT_EQ(Window(), "");
    }
}

// The failure comes with the save that leaves the room, and the board says so once its curtain has opened.
TEST_F(SaveNoticeTest, ASaveThatFailsAsTheSceneIsLeftIsToldInTheNextOne) {
    EnterRoom();
    const test::FullDisk disk;
    Tap("SwitchSceneButton");
    // The wait ends as soon as the notice is open, so the next two checks describe the moment it
    // appears.
    WaitUntil([this] { return Window() == "SaveNoticeWindow"; }, "the notice");
    EXPECT_EQ(World::SceneName(), "Core");
    EXPECT_FALSE(ChangeScreenRoll::IsDrawn());
    Play(1);
    Close();
    // The disk is still full on the way back, but the failure has already been told in this run.
    SwitchScene();
    Play(1);
    EXPECT_EQ(Window(), "");
}

// A save that is only partly written, as when the records go through and the whole save does not, is not saving.
TEST_F(SaveNoticeTest, AWholeSaveThatFailsAloneIsToldToo) {
    SetFlag("GeneralSave", "1");
    EnterRoom();
    const test::FullDisk disk("save.json");
    SaveAndLook();
    EXPECT_EQ(Window(), "SaveNoticeWindow");
}

} // namespace
} // namespace qb

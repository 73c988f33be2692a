/*
 * Drives the running game for a test: runs scripts, opens a scene, walks between the room and the
 * board, and finally turns unexpected log messages into failures. The walks wait until a button
 * can be tapped, not for a fixed time. EnterBoard is EnterRoom followed by SwitchScene, and both
 * of these may have to close the save notice on their way.
 */
#include "support/game_test.hpp"

#include "drive/command.hpp"
#include "engine/core/parse.hpp"

namespace qb {
namespace {

constexpr std::string_view kSwitchButton = "SwitchSceneButton";
constexpr std::string_view kSkipDialog = "SkipDialog";
constexpr std::string_view kOffersClose = "SmartInappsWindow/Close";
constexpr std::string_view kSaveNoticeOk = "SaveNoticeWindow/Body/Ok";

} // namespace

void GameTest::TearDown() {
    // Quitting comes first, so that whatever the game logs while it shuts down is checked too.
    Quit();
    for (const auto& message : Unexpected(LogLevel::Exception)) ADD_FAILURE() << "Exception in the game: " << message;
    for (const auto& message : Unexpected(LogLevel::Error)) ADD_FAILURE() << "Error in the log: " << message;
}

void GameTest::Script(std::string_view lines) {
    for (const std::string_view line : SplitTrimmed(lines, '\n')) {
        try {
            // Lines that are not commands are passed over without an error.
            if (Command::IsCommand(line)) Command::Run(*this, line);
        } catch (const Error& error) {
            throw Error("{}: {}", line, error.what());
        }
    }
}

void GameTest::OpenScene(std::string_view nodes) {
    Quit();
    options.setup.scene = "Test";
    SetResource("Scenes/Test", fmt::format("<Node name=\"Test\">{}</Node>", nodes));
    Frames();
}

void GameTest::EnterRoom() {
    WaitUntil([this] { return CanTap("PlayButton"); }, "the play button");
    Tap("PlayButton");
    WaitScene("Meta");
    // The offers window and the notice that the game cannot save may open over the room and its introduction; they
    // are closed like the introduction is skipped.
    for (int step = 0; step < 4; ++step) {
        // Each pass closes one thing, the save notice before the offers and those before the
        // dialog. The loop ends early once the switch button alone can be tapped.
        WaitUntil(
            [this] {
                return CanTap(kSwitchButton) || CanTap(kSkipDialog) || CanTap(kOffersClose) || CanTap(kSaveNoticeOk);
            },
            "the room to open");
        if (CanTap(kSaveNoticeOk)) {
            CloseSaveNotice();
        } else if (CanTap(kOffersClose)) {
            Tap(kOffersClose);
            WaitGone("SmartInappsWindow");
        } else if (CanTap(kSkipDialog)) {
            Tap(kSkipDialog);
        } else {
            break;
        }
    }
    WaitUntil([this] { return CanTap(kSwitchButton); }, "the introduction to end");
}

void GameTest::SwitchScene() {
    const std::string before = World::SceneName();
    Tap(kSwitchButton);
    // Both scenes have the switch button, so the name must have changed as well; otherwise the
    // button of the scene being left would count.
    const auto isOpen = [&] { return World::SceneName() != before && CanTap(kSwitchButton); };
    WaitUntil([&] { return isOpen() || CanTap(kSaveNoticeOk); }, "the other scene to open");
    if (isOpen()) return;
    CloseSaveNotice();
    // The notice may have come up under the tap.
    if (World::SceneName() == before) Tap(kSwitchButton);
    WaitUntil(isOpen, "the other scene to open");
}

// A tap counts once the window has appeared.
void GameTest::CloseSaveNotice() {
    Play(0.5);
    Tap(kSaveNoticeOk);
    WaitGone("SaveNoticeWindow");
}

void GameTest::EnterBoard() {
    EnterRoom();
    SwitchScene();
}

} // namespace qb

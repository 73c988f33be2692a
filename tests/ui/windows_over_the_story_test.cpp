#include "contact/rate_us_window.hpp"
#include "drive/players/bot.hpp"
#include "liveops/dailybonus/daily_bonus_controller.hpp"
#include "liveops/dailybonus/daily_bonus_view.hpp"
#include "meta/dialogs/dialog_controller.hpp"
#include "meta/orders/task_complete_window.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "support/counter_watch.hpp"
#include "support/game_test.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

/// The pauses between two taps on a dialog's arrow, in frames: from 1.1 s to 1.5 s.
constexpr int kFastest = 66, kPaces = 25;
constexpr int kTapsAfterTheEnd = 2;

class WindowsOverTheStoryTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    WindowsOverTheStoryTest() {
        lessonsDone = false;
        now = DateTime::From({2026, 12, 29, 13});
    }

    /// Plays a new game to its third order's end, tapping on through each dialog with a pause that changes by a frame
    /// from tap to tap, from `phase` on, over the pace of a quick reader. Answers each window that began to show while
    /// the story held the screen: over a dialog, or over the celebration of an order whose dialog follows.
    std::vector<std::string> PlayTapping(int phase) {
        std::vector<std::string> over;
        Ref<Window> last;
        afterEachFrame = [&] {
            const auto windows = WindowsController::Instance();
            const Ref<Window> active = windows ? windows->ActiveWindow() : nullptr;
            if (active && active != last && IsStoryOnScreen()) {
                const std::string name = fmt::format("{} over {}", active->Name(), Story());
                if (std::ranges::find(over, name) == over.end()) over.push_back(name);
            }
            last = active;
            counters.Look();
            const auto bonus = DailyBonusController::Instance();
            giftShown |= bonus && bonus->View() && bonus->View()->IsWindowOpened();
        };
        Bot bot(*this);
        // Past the third order's dialog and the gift that it unlocks, to the board.
        // The hand taps where the arrow shows, and goes on for a tap or two once a dialog has ended.
        std::optional<Vec2> arrow;
        int tapsLeft = 0;
        for (int step = 0; step < 5000 && (Delivered() < 3 || World::SceneName() != "Core"); ++step) {
            if (const auto dialogs = DialogController::Instance(); dialogs && dialogs->CurrentDialog()) {
                if (const Ref<Node> next = FindNode("Dialog/Field/NextLine"))
                    arrow = PixelOf(next->WorldRect().Center());
                tapsLeft = kTapsAfterTheEnd;
            }
            if (arrow && tapsLeft > 0) {
                Tap(*arrow);
                Frames(kFastest + phase++ % kPaces);
                if (!DialogController::Instance() || !DialogController::Instance()->CurrentDialog()) --tapsLeft;
            } else {
                bot.Step();
            }
        }
        afterEachFrame = nullptr;
        EXPECT_TRUE(giftShown) << "the third order unlocks the day's gift";
        return over;
    }

    static const Ref<TaskCompleteWindow> Celebration() {
        const auto windows = WindowsController::Instance();
        return windows ? windows->TryGetWindow<TaskCompleteWindow>() : nullptr;
    }

    static bool IsStoryOnScreen() {
        const auto dialogs = DialogController::Instance();
        const auto celebration = Celebration();
        return (dialogs && dialogs->CurrentDialog()) || (celebration && celebration->FullVisible());
    }

    static std::string Story() {
        const auto dialogs = DialogController::Instance();
        const DialogConfig* dialog = dialogs ? dialogs->CurrentDialog() : nullptr;
        return dialog ? fmt::format("the dialog {}/{}", dialog->room, dialog->dialogName) : "an order's celebration";
    }

    CounterWatch counters;
    bool giftShown = false;
    int m_Delivered = 0;

    /// Of the first room, in either scene.
    int Delivered() {
        const auto orders = TasksMirrorController::Instance();
        if (orders) m_Delivered = orders->AmountCompliteTasksRoom(0);
        return m_Delivered;
    }
};

// The third order unlocks the day's gift, which opens by itself; its reward then flies to its counter.
TEST_P(WindowsOverTheStoryTest, NoWindowOpensOverTheStoryWhateverThePaceOfTheTapsAndNoCounterGoesDown) {
    EXPECT_THAT(PlayTapping(GetParam()), testing::IsEmpty());
    EXPECT_THAT(counters.Drops(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Phases, WindowsOverTheStoryTest, testing::Range(0, kPaces, 4));

} // namespace
} // namespace qb

namespace qb {
namespace {

class WindowsAfterTheStoryTest : public GameTest {};

// The prompt comes a second after an order's dialog; a dialog that starts in that second, such as a room's next one,
// keeps it waiting until its own end.
TEST_F(WindowsAfterTheStoryTest, APromptDueAsADialogStartsWaitsForItsEndAndOpensOnce) {
    SetConstant("RateUsTask", "1");
    EnterRoom();
    TasksMirrorController::Instance()->OnTaskCompleted({0, 1});
    DialogController::Instance()->OnDialogComplete(DialogConfig{});
    Play(0.5);
    DialogController::Instance()->ShowDialog(0, "Intro");
    Play(3);
    EXPECT_FALSE(FindNode("RateUsWindow")) << "it waits for the dialog";
    Tap("SkipDialog");
    int shown = 0;
    const auto prompt = WindowsController::Instance()->TryGetWindow<RateUsWindow>();
    prompt->OnBecomeShow.Subscribe(kNoOwner, [&](const Ref<Window>&, bool) { ++shown; });
    WaitUntil([this] { return !DialogController::Instance()->CurrentDialog(); }, "the dialog to end");
    Play(2);
    EXPECT_TRUE(FindNode("RateUsWindow"));
    EXPECT_EQ(shown, 1);
}

} // namespace
} // namespace qb

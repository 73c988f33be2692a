/*
 * Takes the rating prompt through its questions and every answer that ends it. Orders and dialogs
 * are reported straight to their controllers, buttons are tapped by path, and the stage is read
 * from the state as "First", "AtOk", "counting" or "completed". Links are not followed but
 * collected in the device's openedUrls, where the tests look for the store or the support letter.
 * Settings are changed before a start or restart, and the last group repeats the questions at
 * several screen widths and in two languages.
 */
#include <filesystem>

#include "contact/rate_us_controller.hpp"
#include "contact/rate_us_window.hpp"
#include "engine/ui/text.hpp"
#include "framework/save/player_identity.hpp"
#include "meta/dialogs/dialog_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

constexpr std::string_view kStore = "https://store.test/quillbrook";
constexpr std::string_view kSupport = "help@quillbrook.test";

class RateUsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        options.setup.settings.storeUrl = kStore;
        options.setup.settings.supportMail = kSupport;
        // The prompt falls due at the second order; showing it moves the next one to the fourth.
        SetConstant("RateUsTask", "2");
    }

    static Ref<RateUsController> RateUs() { return RateUsController::Instance(); }
    bool IsAsking() { return static_cast<bool>(FindNode("RateUsWindow")); }
    std::string Asked() { return State()["rateUs"]["state"].AsText(); }

    /// An order is delivered in the room and the dialog that follows it ends.
    void DeliverAndTalk() {
        // The order must come before the dialog, since the prompt waits for a dialog that ends
        // after the order was counted.
        TasksMirrorController::Instance()->OnTaskCompleted({0, 1});
        DialogController::Instance()->OnDialogComplete(DialogConfig{});
        // Outlasts the second that passes between the end of the dialog and the window.
        Play(1.5);
    }
    void Answer(std::string_view button) {
        Tap(std::string("RateUsWindow/Body/") + std::string(button));
        Play(0.5);
    }
};

TEST_F(RateUsTest, AsksAfterEachDueOrderOnceTheNextDialogHasEnded) {
    EnterRoom();
    DeliverAndTalk();
    EXPECT_FALSE(IsAsking());
    // The order is completed without its dialog here, to show that time alone does not bring the
    // window.
    TasksMirrorController::Instance()->OnTaskCompleted({0, 2});
    Play(3);
    EXPECT_FALSE(IsAsking()) << "it waits for the dialog";
    DialogController::Instance()->OnDialogComplete(DialogConfig{});
    Play(0.5);
    EXPECT_FALSE(IsAsking()) << "a second after it";
    Play(1);
    ASSERT_TRUE(IsAsking());
    EXPECT_EQ(Asked(), "First");
    // The next due count is set as soon as the window shows, before any answer: 2 + 2 = 4.
    EXPECT_EQ(State()["rateUs"]["due"].AsInteger(), 4);
    EXPECT_FALSE(FindNode("RateUsWindow/Body/Never"));

    Answer("Ok");
    EXPECT_EQ(Asked(), "AtOk");
    EXPECT_TRUE(FindNode("RateUsWindow/Body/Never"));
    Answer("No");
    EXPECT_EQ(Asked(), "counting");

    Restart();
    EnterRoom();
    // The count of 2 was saved, so this order makes 3, which is not yet due, and the next makes 4.
    DeliverAndTalk();
    EXPECT_FALSE(IsAsking());
    DeliverAndTalk();
    EXPECT_TRUE(IsAsking()) << "later only postponed it, across a restart";
    EXPECT_TRUE(State()["opened"].AsList().empty());
}

TEST_F(RateUsTest, EachAnswerThatEndsThePromptEndsItForGood) {
    const std::string mail = fmt::format("mailto:{}?", kSupport);
    // The buttons to tap in turn, and how the opened link must begin; an empty text means that no
    // link may open.
    struct Case {
        std::vector<std::string_view> answers;
        std::string opened;
    };
    // Ok to the first question leads to the store question and No to the support question. There
    // Ok opens the link, while Never or No ends the prompt without one.
    for (const auto& [answers, opened] : {Case{{"Ok", "Ok"}, std::string(kStore)}, Case{{"Ok", "Never"}, ""},
                                          Case{{"No", "Ok"}, mail}, Case{{"No", "No"}, ""}}) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(answers, ", ")));
        Quit();
        device->openedUrls.clear();
        // An empty data folder makes a new player, so that a prompt completed in one case does not
        // silence the next. The game is quit first, so it is not running on these files.
        for (const auto& entry : std::filesystem::directory_iterator(Data().Root())) std::filesystem::remove_all(entry);
        EnterRoom();
        DeliverAndTalk();
        DeliverAndTalk();
        ASSERT_TRUE(IsAsking());
        for (const auto answer : answers) Answer(answer);
        EXPECT_FALSE(IsAsking());
        EXPECT_EQ(Asked(), "completed");
        const auto& urls = device->openedUrls;
        ASSERT_EQ(urls.size(), opened.empty() ? 0u : 1u);
        if (!opened.empty()) {
            // Only the beginning is compared, as the letter goes on with details of the device and
            // the player.
            EXPECT_TRUE(urls[0].starts_with(opened)) << urls[0];
        }

        Restart();
        EnterRoom();
        // Four orders bring the count from 2 to 6, past the next due count of 4, so a prompt that
        // was only postponed would show here.
        for (int order = 0; order < 4; ++order) DeliverAndTalk();
        EXPECT_FALSE(IsAsking());
    }
}

TEST_F(RateUsTest, WritingToUsOfflineEndsThePromptAndItDoesNotComeBack) {
    // With a save host set, the support letter needs the network first; without one it would be
    // written at once.
    options.setup.settings.saveHost = "http://127.0.0.1:9";
    device->reachability = NetworkReachability::NotReachable;
    EnterRoom();
    DeliverAndTalk();
    DeliverAndTalk();
    Answer("No");
    Answer("Ok");
    // The prompt is completed by the tap itself, while the window about the missing connection is
    // still open.
    EXPECT_EQ(Asked(), "completed");
    Tap("NoInternetWindow/Body/Ok");
    Play(1);
    EXPECT_FALSE(IsAsking());
    EXPECT_TRUE(State()["window"].IsNull());
    EXPECT_TRUE(device->openedUrls.empty());
}

TEST_F(RateUsTest, TheSupportLetterNamesTheDeviceAndThePlayer) {
    Start();
    PlayerIdController().SetPlayerId("p-42");
    const std::string link = RateUsController::SupportLink("help@quillbrook.test", PlayerIdController().GetPlayerId());
    EXPECT_TRUE(link.starts_with("mailto:help@quillbrook.test?subject=Quill%20Brook%20support&body=Describe%20a%20"));
    // In the link %0A is a line break, %3A a colon and %20 a space, so each detail has its own
    // line in the letter.
    EXPECT_NE(link.find("%0AVersion%3A%20"), std::string::npos);
    EXPECT_NE(link.find("%0APlatform%3A%20Android%0A%0AUserID%3A%20p-42"), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    // Escaping works on UTF-8 bytes, so the Cyrillic letter becomes the two codes D0 and B4. The
    // plus is escaped too, as some readers take a bare one for a space, and the tilde stays as it
    // is.
    EXPECT_EQ(RateUsController::EscapeForUrl("a+b c/д~"), "a%2Bb%20c%2F%D0%B4~");
}

TEST_F(RateUsTest, TheSettingsWindowWritesToSupportAndLeavesThePromptAlone) {
    EnterRoom();
    Tap("Settings/Button");
    Play(0.5);
    Tap("SettingsWindow/Body/Support");
    ASSERT_EQ(device->openedUrls.size(), 1u);
    EXPECT_TRUE(device->openedUrls[0].starts_with(fmt::format("mailto:{}?", kSupport)));
    EXPECT_EQ(Asked(), "counting");

    // Both settings are emptied before the restart: the support button then has to be gone, and
    // rating has no link to open.
    options.setup.settings.supportMail.clear();
    options.setup.settings.storeUrl.clear();
    Restart();
    EnterRoom();
    Tap("Settings/Button");
    Play(0.5);
    EXPECT_FALSE(FindNode("SettingsWindow/Body/Support"));
    Tap("SettingsWindow/Close");
    DeliverAndTalk();
    DeliverAndTalk();
    Answer("Ok");
    Answer("Ok");
    EXPECT_EQ(Asked(), "completed") << "without a store, rating only ends the prompt";
    // This one link is the letter from the settings window above; the list was not cleared by the
    // restart.
    EXPECT_EQ(device->openedUrls.size(), 1u);
}

TEST_F(RateUsTest, TheBoardCountsNothingAndHasNoWindow) {
    EnterBoard();
    ASSERT_TRUE(RateUs());
    EXPECT_FALSE(RateUs()->GetWindow());
    EXPECT_EQ(State()["rateUs"]["count"].AsInteger(), 0);
}

struct RateUsLayoutCase {
    const char* name;
    int width;
    const char* language;
};

class RateUsLayoutTest : public RateUsTest, public testing::WithParamInterface<RateUsLayoutCase> {
protected:
    RateUsLayoutTest() {
        // The height stays 1080, so the width alone gives the shape: 1440 is 4:3, 1920 is 16:9 and
        // 2520 is 21:9.
        options.width = GetParam().width;
        options.height = 1080;
        options.setup.settings.language = GetParam().language;
    }
};

// Each of the three questions is a finished window: Hazel stands inside its frame, her words fit their bubble, and
// nothing of the window runs into another part of it.
TEST_P(RateUsLayoutTest, HazelAndEveryQuestionStayInsideTheWindowAndClearOfEachOther) {
    // Shared edges count as inside.
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
               inner.max.y <= outer.max.y;
    };
    const auto expectLaidOut = [&](const std::string& state) {
        SCOPED_TRACE(state);
        Play(1);
        const Rect window = FindNode("RateUsWindow")->WorldRect();
        const Rect hazel = FindNode("RateUsWindow/Character")->WorldRect();
        const Ref<Node> question = FindNode("RateUsWindow/Body/Question");
        const Ref<Text> text = question->GetComponent<Text>();
        // One unit of slack is allowed, in width and in height.
        EXPECT_LE(text->Layout().bounds.Width(), question->Size().x + 1);
        EXPECT_LE(text->Layout().bounds.Height(), question->Size().y + 1);
        const Rect speech = FindNode("RateUsWindow/Body/Speech")->WorldRect();
        EXPECT_TRUE(inside(question->WorldRect(), speech)) << "the question is in her bubble";
        std::vector<std::pair<std::string, Rect>> parts{{"Hazel", hazel}, {"the bubble", speech}};
        for (const char* button : {"Ok", "No", "Never"}) {
            // The first question has no Never button, so only the buttons that are there join the
            // check.
            if (const Ref<Node> node = FindNode(std::string("RateUsWindow/Body/") + button)) {
                parts.emplace_back(button, node->WorldRect());
            }
        }
        // The inner loop starts after the outer one, so each pair is compared once: five parts
        // make ten pairs.
        for (std::size_t one = 0; one < parts.size(); ++one) {
            EXPECT_TRUE(inside(parts[one].second, window)) << parts[one].first << " leaves the window";
            for (std::size_t other = one + 1; other < parts.size(); ++other) {
                EXPECT_FALSE(parts[one].second.Overlaps(parts[other].second))
                    << parts[one].first << " runs into " << parts[other].first;
            }
        }
    };
    EnterRoom();
    DeliverAndTalk();
    DeliverAndTalk();
    ASSERT_TRUE(IsAsking());
    expectLaidOut(Asked());
    Answer("Ok");
    expectLaidOut(Asked());
    // No to the store question goes back to counting, so the support question is reached only
    // through a second prompt: two more orders, then No to its first question.
    Answer("No");
    DeliverAndTalk();
    DeliverAndTalk();
    Answer("No");
    expectLaidOut(Asked());
}

INSTANTIATE_TEST_SUITE_P(Shapes, RateUsLayoutTest,
                         testing::Values(RateUsLayoutCase{"English4by3", 1440, "en"},
                                         RateUsLayoutCase{"English21by9", 2520, "en"},
                                         RateUsLayoutCase{"Russian4by3", 1440, "ru"},
                                         RateUsLayoutCase{"Russian16by9", 1920, "ru"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qb

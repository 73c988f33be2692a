/*
 * Runs the support mailbox against a local server that plays the identity, letter and read-report
 * services. The game first obtains the player's identity and keeps it both in its record and in
 * the preferences; only a later start asks for letters, which are shown, paid and reported as
 * read. The server belongs to the fixture and outlives restarts, so its request counts grow
 * through a whole test and show what was asked again. Several tests stop the game between steps,
 * empty or edit its files and start it anew, to prove what is kept on disk and that no letter is
 * paid twice.
 */
#include <atomic>
#include <filesystem>
#include <thread>

#include "contact/rate_us_controller.hpp"
#include "contact/rate_us_window.hpp"
#include "contact/support_mail_controller.hpp"
#include "contact/support_mail_window.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/save/player_identity.hpp"
#include "framework/save/record_files.hpp"
#include "support/game_test.hpp"
#include "support/labels_fit.hpp"
#include "support/screen_shapes.hpp"
#include "support/test_server.hpp"

namespace qb {
namespace {

constexpr const char* kIdentity = "/api/data/get";
constexpr const char* kLetters = "/api/mail";
constexpr const char* kSeen = "/api/mail/seen";

// The status is a Value because the tests send it both as a number and as text; an empty Value is
// written as null.
test::ServerReply Identity(Value status, Value error, Value data) {
    return {WriteJson(Value::Members{{"status", std::move(status)}, {"error", std::move(error)}, {"data", data}})};
}

const test::ServerReply kGoodIdentity = Identity(
    0, {}, Value::Members{{"user_id", "u-7"}, {"player_id", "p-7"}, {"user_name", "Ann"}, {"restore_key", "k"}});

class SupportMailTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        options.setup.settings.saveHost = server.Url();
        options.setup.settings.deviceId = "device";
        options.setup.settings.supportMail = "help@quillbrook.test";
        AllowError("Request is failed by url");
        AllowError("ADDDDDDDD COINS");
        AllowError("ADDD GEMS");
        SwitchMailLogs(true);
    }

    /// Before the game starts, as the preference stands in the data folder.
    void SwitchMailLogs(bool on) { Data().Write("prefs.json", fmt::format(R"({{"SupportMail_AllowLogs":{:d}}})", on)); }

    // The record belongs to the running controller, so it is fetched anew at each use and not held
    // across a restart.
    static const SupportMailData& Record() { return SupportMailController::Instance()->Data(); }
    std::size_t Asked() const { return server.Requests(kIdentity).size(); }
    // The path for read reports begins with the path for letters, so a count for the letters
    // includes the reports and they are taken off: 5 requests with 2 reports among them leave 3.
    std::size_t AskedForLetters() const { return server.Requests(kLetters).size() - server.Requests(kSeen).size(); }
    Value Mail() { return State()["mail"]; }
    int Soft() { return static_cast<int>(State()["soft"].AsInteger()); }
    int Hard() { return static_cast<int>(State()["hard"].AsInteger()); }
    int Pocket() { return static_cast<int>(State()["pocket"].AsInteger()); }

    /// The mail window, with its first letter open.
    void OpenMail() {
        Tap("SupportMail/Button");
        Wait("SupportMailWindow/Body/Collect");
        Play(1);
    }
    /// Collects the open letters, which must come in this order.
    void CollectInTurn(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            // Waits for this very letter to be open, so a wrong order fails here under the id that
            // was expected.
            WaitUntil([&] { return Mail()["letter"] == Value(std::string(id)); }, id);
            Tap("SupportMailWindow/Body/Collect");
            Play(1);
        }
    }
    /// The server offers these letters; the player's identity is obtained in a first run, and the room of the second
    /// asks for the letters.
    void EnterWithLetters(Value::List letters) {
        // The replies are in place before the game starts, as entering the room is what sends the
        // first question.
        server.On(kIdentity, kGoodIdentity);
        server.On(kLetters, Letters(std::move(letters)));
        server.On(kSeen, {R"({"status":0})"});
        EnterRoom();
        WaitUntil([] { return Record().idCreated; }, "the identity");
        Restart();
        EnterRoom();
        WaitUntil([this] { return AskedForLetters() > 0; }, "the letters");
        // A request counts as soon as the server has it; the game still needs time to read the
        // reply.
        Play(1);
    }

    // The status is the text "0" here, while a good identity carries the number 0.
    static test::ServerReply Letters(Value::List letters) {
        return {
            WriteJson(Value::Members{{"status", "0"}, {"data", Value::Members{{"m_Letters", std::move(letters)}}}})};
    }

    /// The ids of each read report so far.
    std::vector<std::vector<std::string>> Reports() const {
        // One inner list for each request, in the order of arrival, so a report that is sent again
        // adds another entry.
        std::vector<std::vector<std::string>> reports;
        for (const auto& request : server.Requests(kSeen)) {
            reports.push_back(FromValue<WatchRequest>(ParseJson(request.body), {}).m_ids);
        }
        return reports;
    }

    // Declared in the fixture so that it keeps its address and its past requests while the game is
    // quit, killed or restarted.
    test::TestServer server;
};

TEST_F(SupportMailTest, TheIdentityIsAskedOnceAndKeptInTheRecordAndThePreferences) {
    server.On(kIdentity, kGoodIdentity);
    EnterRoom();
    WaitUntil([] { return Record().idCreated; }, "the identity");
    EXPECT_EQ(Asked(), 1u);
    // Before the server has given an identity, the device id stands in for the user id.
    EXPECT_EQ(server.Requests(kIdentity)[0].body, R"({"user_id":"device","user_name":""})");
    EXPECT_EQ(Record().playerId, "p-7");
    EXPECT_EQ(UserIdController().GetUserId(), "u-7");
    EXPECT_EQ(PlayerIdController().GetPlayerId(), "p-7");
    EXPECT_EQ(Prefs::GetInt(SupportMailController::m_IdCreated), 1);
    EXPECT_EQ(Prefs::GetString(SupportMailController::m_RestoreKey), "k");
    // The restore key must not reach the log; it is looked for with its quotes, as it would stand
    // in a printed reply.
    EXPECT_EQ(Logged("\"k\""), 0);

    Restart();
    EnterRoom();
    Play(2);
    EXPECT_EQ(Asked(), 1u) << "the record has it";

    // A lost save: the preference copy fills the new record without a question.
    Quit();
    // This loses the saved record but leaves prefs.json, which lies outside it and still holds the
    // ids.
    Data().Remove("Data");
    EnterRoom();
    Play(2);
    EXPECT_EQ(Asked(), 1u);
    EXPECT_EQ(Record().userId, "u-7");
    EXPECT_TRUE(Record().idCreated);
    EXPECT_EQ(Logged("Super save loaded"), 1);
}

TEST_F(SupportMailTest, TheMailboxWritesItsLinesOnlyWhileItsSwitchIsOn) {
    // SetUp has already written the switch as on; this replaces the file before the game first
    // starts.
    SwitchMailLogs(false);
    server.On(kIdentity, Identity("1", "busy", {}));
    EnterRoom();
    WaitUntil([this] { return Asked() == 1; }, "the first question");
    Play(1);
    EXPECT_EQ(Logged("Try get new keys"), 0);
    EXPECT_EQ(Logged("SupportMail >>> <color=#FF0000>The server gave no identity: busy</color>"), 1) << "failures show";

    // Switched in the running game this time. The lines expected below come after a restart, so
    // the switch has to outlive it.
    SupportMailController::Logger::Instance().SetSendLogs(true);
    server.On(kIdentity, kGoodIdentity);
    Restart();
    EnterRoom();
    WaitUntil([] { return Record().idCreated; }, "the identity");
    EXPECT_EQ(Logged("SupportMail >>> Try get new keys"), 1);
    EXPECT_EQ(Logged("SupportMail >>> Data super saved"), 1);
}

TEST_F(SupportMailTest, AReplyWithoutBothIdsStoresNothingAndIsAskedAgain) {
    // None of the six replies may be stored: a refusal, missing data, empty ids, ids that come
    // together with an error, a body that is not JSON, and a server error. The fourth shows that
    // having both ids is not enough.
    for (const auto& reply : {Identity("1", "no such user", {}), Identity(0, {}, {}),
                              Identity(0, {}, Value::Members{{"user_id", ""}, {"player_id", ""}}),
                              Identity("0", "late", Value::Members{{"user_id", "u-1"}, {"player_id", "p-1"}}),
                              test::ServerReply{"<html>"}, test::ServerReply{"", 500}}) {
        SCOPED_TRACE(reply.body);
        AllowError("cannot be read");
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(Data().Root())) std::filesystem::remove_all(entry);
        server.On(kIdentity, reply);
        // The server's count runs on from one case to the next, so each case compares with where
        // it began instead of with a fixed number.
        const std::size_t before = Asked();
        EnterRoom();
        WaitUntil([&] { return Asked() > before; }, "the question");
        // Leaves time for the reply to be read; checked at once, the empty record would prove
        // nothing.
        Play(2);
        EXPECT_FALSE(Record().idCreated);
        EXPECT_EQ(Record().userId, "");
        EXPECT_EQ(UserIdController().GetUserId(), "device");
        EXPECT_EQ(Prefs::GetInt(SupportMailController::m_IdCreated), 0);
        Restart();
        EnterRoom();
        WaitUntil([&] { return Asked() > before + 1; }, "the question again");
    }
}

TEST_F(SupportMailTest, WritingToSupportWaitsForTheIdentityAndNamesThePlayer) {
    // The refusal leaves the game without an identity, so writing to support has to ask for it
    // again.
    server.On(kIdentity, Identity("1", "busy", {}));
    EnterRoom();
    WaitUntil([this] { return Asked() == 1; }, "the first question");
    Play(1);
    // The answer is held back for 400 milliseconds, long enough for the waiting message to be seen
    // after two frames and for the link to be still unopened.
    server.Handle(kIdentity, [](const test::ServerRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return kGoodIdentity;
    });
    RateUsController::Instance()->SupportOpen();
    Frames(2);
    EXPECT_TRUE(Shows("Waiting response"));
    EXPECT_TRUE(device->openedUrls.empty());
    WaitUntil([this] { return !device->openedUrls.empty(); }, "the e-mail", 60);
    EXPECT_NE(device->openedUrls[0].find("UserID%3A%20p-7"), std::string::npos) << device->openedUrls[0];
    Play(1);
    EXPECT_FALSE(Shows("Waiting response"));
}

// The answer comes while the message waits for the window under it to go, from the settings and from the prompt alike;
// a failing one shows the window that says so in its place.
TEST_F(SupportMailTest, TheWaitingMessageGoesWhenTheIdentityAnswersBeforeItIsOnScreen) {
    // Where the letter is begun, and whether the server then gives an identity or refuses.
    struct Case {
        std::string_view from;
        bool isObtained;
    };
    for (const auto& [from, isObtained] :
         {Case{"settings", true}, Case{"settings", false}, Case{"prompt", true}, Case{"prompt", false}}) {
        SCOPED_TRACE(fmt::format("{}, {}", from, isObtained ? "obtained" : "failed"));
        Quit();
        device->openedUrls.clear();
        for (const auto& entry : std::filesystem::directory_iterator(Data().Root())) std::filesystem::remove_all(entry);
        server.On(kIdentity, Identity("1", "busy", {}));
        EnterRoom();
        WaitUntil([this] { return Asked() >= 1; }, "the first question");
        Play(1);
        // Held until the message is on its way, and never for long, so that a failing test cannot hang the server.
        const auto answer = std::make_shared<std::atomic<bool>>(false);
        // The handler runs on the server's thread while the test sets the flag, hence the atomic;
        // it shares ownership, so the flag lives as long as the handler does. The loop gives up
        // after 3000 waits of a millisecond, about three seconds.
        server.Handle(kIdentity, [answer, isObtained](const test::ServerRequest&) {
            for (int wait = 0; wait < 3000 && !*answer; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return isObtained ? kGoodIdentity : Identity("1", "busy", {});
        });
        if (from == "settings") {
            Tap("Settings/Button");
            Play(0.5);
            Tap("SettingsWindow/Body/Support");
        } else {
            // The prompt is shown directly, without delivering orders; No and then Ok lead to the
            // support letter.
            RateUsController::Instance()->GetWindow()->Show();
            Play(0.7);
            Tap("RateUsWindow/Body/No");
            Play(0.5);
            Tap("RateUsWindow/Body/Ok");
        }
        Frames(2);
        EXPECT_TRUE(device->openedUrls.empty());
        *answer = true;
        // Real time passes here but no frames do, so the server can answer before the message gets
        // a chance to appear.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        WaitUntil([this] { return !device->openedUrls.empty() || FindNode("NoInternetWindow/Body/Ok"); }, "the answer");
        Play(1);
        // A refusal opens this window in place of the letter, and it must be closed before the
        // last checks.
        if (!isObtained) Tap("NoInternetWindow/Body/Ok");
        Play(1);
        EXPECT_FALSE(Shows("Waiting response"));
        EXPECT_EQ(device->openedUrls.size(), isObtained ? 1u : 0u);
        const Value window = State()["window"];
        // Coming from the settings, the player is back in that window at the end; coming from the
        // prompt, no window is left.
        EXPECT_EQ(window.IsNull() ? "" : window.AsText(), from == "settings" ? "SettingsWindow" : "");
    }
}

TEST_F(SupportMailTest, WithoutASaveServerNothingIsAskedAndTheLetterIsWrittenAtOnce) {
    // An empty save host turns the mailbox off, so the letter is written without any question to
    // the server.
    options.setup.settings.saveHost.clear();
    EnterRoom();
    Play(2);
    RateUsController::Instance()->SupportOpen();
    // Checked without playing a frame: the link opens within the call itself.
    EXPECT_EQ(device->openedUrls.size(), 1u);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Logged("Try get new keys"), 0);
    EXPECT_EQ(Logged("Loading Info from server"), 0);
    EXPECT_FALSE(Mail()["button"].AsBool());
}

// A null argument leaves its field out of the letter altogether, so that Letter("d") has only an
// id, a title, a body and a view mark.
Value Letter(std::string id, Value rewards = {}, Value items = {}) {
    Value::Members letter{{"m_id", id}, {"m_Title", "Title " + id}, {"m_Body", "Body of " + id}, {"m_View", 0}};
    if (!rewards.IsNull()) letter.emplace_back("m_RewardsCollection", Value::Members{{"m_Rewards", rewards}});
    if (!items.IsNull()) letter.emplace_back("m_Items", items);
    return letter;
}

// The count is a list, which lets a test send a reward with an empty one.
Value Reward(std::string key, Value::List count) { return Value::Members{{"m_key", key}, {"m_count", count}}; }
Value Item(std::string chain, int level, int amount) {
    return Value::Members{{"collection", chain}, {"item_id", level}, {"amount", amount}};
}

TEST_F(SupportMailTest, LettersAreAskedForAtMostOnceAMinute) {
    EnterWithLetters({});
    // Entering may have asked more than once by now, so later counts are compared with this one.
    const std::size_t asked = AskedForLetters();
    EXPECT_EQ(server.Requests(kLetters)[0].body, R"({"player_id":"p-7"})");
    EXPECT_GE(Logged("No message resived"), 1);
    EXPECT_FALSE(Mail()["button"].AsBool());

    // Two switches lead away from the room and back into it, where letters would be asked for
    // again.
    SwitchScene();
    SwitchScene();
    Play(1);
    EXPECT_EQ(AskedForLetters(), asked) << "less than a minute later";
    // One second over the minute, so the next return to the room may ask.
    Skip(61);
    SwitchScene();
    SwitchScene();
    WaitUntil([&] { return AskedForLetters() == asked + 1; }, "a minute later");
}

TEST_F(SupportMailTest, TheLetterWindowShowsAndPaysTheRewardsThatTheGameKnows) {
    // The rows are the rewards that the window must list; the other numbers are what the player
    // gains.
    struct Case {
        std::string name;
        Value letter;
        int rows, coins, crystals, items;
    };
    // Rewards the game cannot use give neither a row nor a payment: an unknown chain, amounts of
    // 0, -4 or 101, and counts that are empty or negative. In the first case Gold and Cristal
    // therefore make two rows though the letter names three things, while three of one item share
    // a single row.
    const std::vector<Case> cases{
        {"coins, crystals, an unknown item",
         Letter("a", Value::List{Reward("Gold", {100}), Reward("Cristal", {5})}, Value::List{Item("Nothing", 1, 2)}), 2,
         100, 5, 0},
        {"three of an item", Letter("b", {}, Value::List{Item("Tools", 1, 3)}), 1, 0, 0, 3},
        {"bad amounts", Letter("c", {}, Value::List{Item("Tools", 1, 0), Item("Tools", 1, -4), Item("Tools", 2, 101)}),
         0, 0, 0, 0},
        {"nothing at all", Letter("d"), 0, 0, 0, 0},
        {"a reward without a count", Letter("e", Value::List{Reward("Gold", {}), Reward("Cristal", {-3})}), 0, 0, 0, 0},
        {"more coins than a balance holds", Letter("f", Value::List{Reward("Gold", {INT32_MAX})}), 1, INT32_MAX, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Quit();
        // Every case needs a new player, with no identity, balance or collected letters from the
        // case before.
        for (const auto& entry : std::filesystem::directory_iterator(Data().Root())) std::filesystem::remove_all(entry);
        EnterWithLetters({test.letter});
        ASSERT_TRUE(Mail()["button"].AsBool());
        // Read before collecting, because the checks are about what the letter adds and not about
        // the totals.
        const int soft = Soft(), hard = Hard(), pocket = Pocket();
        OpenMail();
        EXPECT_TRUE(Shows(test.letter["m_Body"].AsText()));
        EXPECT_EQ(FindNode("SupportMailWindow/Body/Rewards")->GetComponentsInChildren<SupportMailWindowItem>().size(),
                  static_cast<std::size_t>(test.rows));
        Tap("SupportMailWindow/Body/Collect");
        WaitGone("SupportMailWindow/Body/Collect");
        // The sum stops at the largest int instead of overflowing: with any coins in hand,
        // INT32_MAX more still gives INT32_MAX.
        EXPECT_EQ(Soft(), SaturatingAdd(soft, test.coins));
        EXPECT_EQ(Hard(), SaturatingAdd(hard, test.crystals));
        // Items go to the pocket one by one, so an amount of 3 raises its count by 3.
        EXPECT_EQ(Pocket(), pocket + test.items);
        EXPECT_FALSE(Mail()["button"].AsBool());
    }
}

TEST_F(SupportMailTest, ReadingTwoOfThreeReportsTheTwoAndKeepsTheButton) {
    EnterWithLetters({Letter("1"), Letter("2"), Letter("3")});
    OpenMail();
    CollectInTurn({"1", "2"});
    EXPECT_EQ(Mail()["letter"], Value(std::string("3")));
    // Leaving the third letter for later is what sends the report, and both collected ids go in
    // one request.
    Tap("SupportMailWindow/Body/Later");
    WaitUntil([this] { return !Reports().empty(); }, "the report");
    EXPECT_EQ(Reports().back(), (std::vector<std::string>{"1", "2"}));
    Play(1);
    EXPECT_TRUE(Mail()["button"].AsBool());
    EXPECT_EQ(Mail()["unread"].AsInteger(), 1);
}

TEST_F(SupportMailTest, ALetterIsPaidOnceThoughItsReportFailsAndTheGameIsKilled) {
    EnterWithLetters({Letter("gift", Value::List{Reward("Gold", {250})})});
    // Set after entering, since EnterWithLetters gives this path a good reply of its own.
    server.On(kSeen, {"", 500});
    const int soft = Soft();
    OpenMail();
    Tap("SupportMailWindow/Body/Collect");
    WaitUntil([this] { return !Reports().empty(); }, "the report");
    Play(1);
    // The payment and the letter's id must both be on disk by now, because the next start has
    // nothing but the files to tell that the letter was paid.
    Kill();
    Start();
    EnterRoom();
    // The server still offers the letter as unread: it is not paid again, and the report goes once more.
    WaitUntil([this] { return Reports().size() == 2; }, "the report again");
    EXPECT_EQ(Soft(), soft + 250);
    EXPECT_FALSE(Mail()["button"].AsBool());
    EXPECT_EQ(Reports().back(), std::vector<std::string>{"gift"});

    // A reply that leaves it out once, between two that offer it, forgets nothing.
    AllowError("The server gave no letters");
    // Three ways for the letter to be missing from a reply: an error, a success without data, and
    // an empty list.
    for (const auto& leftOut : {test::ServerReply{R"({"status":"1","error":"db down"})"},
                                test::ServerReply{R"({"status":"0"})"}, Letters({})}) {
        SCOPED_TRACE(leftOut.body);
        // Each of these is followed by a reply that offers the letter again. If the id had been
        // forgotten in between, the button would come back and another 250 coins could be
        // collected.
        for (const auto& reply : {leftOut, Letters({Letter("gift", Value::List{Reward("Gold", {250})})})}) {
            server.On(kLetters, reply);
            // Taken before the restart, so the wait is for a request of this start and not for an
            // earlier one.
            const std::size_t asked = AskedForLetters();
            Restart();
            EnterRoom();
            WaitUntil([&] { return AskedForLetters() > asked; }, "the letters");
            Play(1);
            EXPECT_FALSE(Mail()["button"].AsBool());
            EXPECT_EQ(Record().collectedLetters, std::vector<std::string>{"gift"});
        }
    }
    EXPECT_EQ(Soft(), soft + 250);
}

// Only the oldest beyond the bound are forgotten, and none that the server still offers.
TEST_F(SupportMailTest, ThePaidLettersThatAreRememberedAreBounded) {
    // This run is only there to leave a saved record, which is edited below while the game is not
    // running.
    EnterWithLetters({Letter("0")});
    Quit();
    const std::string path = fmt::format("{}/SupportMailController.data", RecordFiles::kFolder);
    // Decode gives a general record, and the cast yields null if the file holds another type,
    // which the next line catches.
    const auto record = std::dynamic_pointer_cast<SupportMailData>(RecordFiles::Decode(Data().Read(path).value()));
    ASSERT_TRUE(record);
    // Fills the list exactly to its bound with "0", "1", "2" and so on, oldest first, so that one
    // more letter has to push one out.
    for (std::size_t paid = 0; paid < SupportMailController::kMaxCollectedLetters; ++paid) {
        record->collectedLetters.push_back(std::to_string(paid));
    }
    Data().Write(path, RecordFiles::Encode(*record));
    server.On(kLetters, Letters({Letter("0"), Letter("new")}));
    EnterRoom();
    WaitUntil([this] { return Mail()["button"].AsBool(); }, "the new letter");
    OpenMail();
    Tap("SupportMailWindow/Body/Collect");
    WaitGone("SupportMailWindow/Body/Collect");
    const auto& paid = Record().collectedLetters;
    // Adding "new" makes one too many. "0" is the oldest but is still offered and must stay, so
    // "1" goes instead and "2" moves up to second place.
    EXPECT_EQ(paid.size(), SupportMailController::kMaxCollectedLetters);
    EXPECT_EQ(paid.front(), "0") << "offered still";
    EXPECT_EQ(paid.at(1), "2");
    EXPECT_EQ(paid.back(), "new");
}

TEST_F(SupportMailTest, ALetterRepeatedWithinOneReplyIsOneLetterAndPaidOnce) {
    const Value gift = Letter("a", Value::List{Reward("Gold", {100})});
    // Four entries but two letters. Paying each entry would give 300 coins instead of the 100
    // expected below.
    EnterWithLetters({gift, Letter("b"), gift, gift});
    const int soft = Soft();
    EXPECT_EQ(Mail()["unread"].AsInteger(), 2);
    OpenMail();
    CollectInTurn({"a", "b"});
    WaitGone("SupportMailWindow/Body/Collect");
    EXPECT_EQ(Soft(), soft + 100);
    EXPECT_EQ(Record().collectedLetters, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SupportMailTest, TheBotCollectsALetterThatIsOpen) {
    EnterWithLetters({Letter("gift", Value::List{Reward("Gold", {40})})});
    const int soft = Soft();
    Tap("SupportMail/Button");
    Wait("SupportMailWindow/Body/Collect");
    Script("bot 1");
    // Read without waiting: the report must have reached the server by the time the script
    // returns.
    EXPECT_EQ(Reports().at(0), std::vector<std::string>{"gift"});
    // A lower bound, so that coins the bot gains in other ways do not fail the test.
    EXPECT_GE(Soft(), soft + 40);
}

using test::WindowShape;

class SupportMailLayoutTest : public SupportMailTest, public testing::WithParamInterface<WindowShape> {
protected:
    // The shape is applied in the constructor, ahead of SetUp and so before the game starts.
    SupportMailLayoutTest() { test::UseShape(*this, GetParam()); }
};

// A letter that gives coins, crystals and an item: its text, each thing it gives and the two buttons stand apart, each
// label inside its own frame, at every shape of screen.
TEST_P(SupportMailLayoutTest, TheLetterItsGiftsAndItsButtonsStandApart) {
    // Written out in full instead of with Letter(), whose short texts would put no strain on the
    // frames.
    const Value letter =
        Value::Members{{"m_id", "a"},
                       {"m_Title", "Sorry for the wait!"},
                       {"m_Body",
                        "Thank you for writing to us. Here is a little something for the trouble, with our thanks for "
                        "playing Quill Brook."},
                       {"m_View", 0},
                       {"m_RewardsCollection",
                        Value::Members{{"m_Rewards", Value::List{Reward("Gold", {100}), Reward("Cristal", {5})}}}},
                       {"m_Items", Value::List{Item("Tools", 2, 2)}}};
    EnterWithLetters({letter});
    Tap("SupportMail/Button");
    const Node& window = *Wait("SupportMailWindow");
    Play(1);
    // The letter's text and both buttons come first; a part for each reward row is added below.
    std::vector<const Node*> parts{FindNode("SupportMailWindow/Body/Letter").Get(),
                                   FindNode("SupportMailWindow/Body/Collect").Get(),
                                   FindNode("SupportMailWindow/Body/Later").Get()};
    for (const auto& row :
         FindNode("SupportMailWindow/Body/Rewards")->GetComponentsInChildren<SupportMailWindowItem>()) {
        parts.push_back(&row->GetNode());
    }
    // Three fixed parts and three rows. Without this count a missing row would go unnoticed, since
    // the loop below compares only what was found.
    ASSERT_EQ(parts.size(), 6u);
    for (std::size_t one = 0; one < parts.size(); ++one) {
        for (std::size_t other = one + 1; other < parts.size(); ++other) {
            EXPECT_FALSE(parts[one]->WorldRect().Overlaps(parts[other]->WorldRect()))
                << parts[one]->Path() << " and " << parts[other]->Path();
        }
    }
    // Compared with an empty list instead of counted, so that a failure prints the labels that
    // stick out.
    EXPECT_EQ(test::LabelsOutsideTheirFrames(window), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, SupportMailLayoutTest, test::EveryShapeInBothLanguages(), test::ShapeName);

} // namespace
} // namespace qb

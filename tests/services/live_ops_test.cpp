/*
 * Runs the game against a local test server and checks what a live-ops reply does to A/B tests, to
 * the example component and to the stored preferences. The fixture puts the server's address into
 * the options before a scene opens. A test then scripts a reply, has the presenter ask for it, and
 * reads what the recording tests x and y were told. The presenter and the preferences carry the
 * state between steps, so a reply still counts after a scene change or a restart. The last test
 * leaves the presenter aside and calls the package web manager directly.
 */
#include <thread>

#include "engine/storage/prefs.hpp"
#include "framework/save/player_identity.hpp"
#include "services/live_ops/ab_test.hpp"
#include "services/live_ops/live_ops_examples.hpp"
#include "services/live_ops/live_ops_presenter.hpp"
#include "services/web/package_web_manager.hpp"
#include "support/game_test.hpp"
#include "support/test_server.hpp"

namespace qb {
namespace {

constexpr const char* kPath = "/params";

/// An A/B test of the game's that remembers what it was told: a cohort, or "default".
class RecordingABTest : public Object, public IABTestImpl {
public:
    explicit RecordingABTest(std::string key) : m_Key(std::move(key)) {}
    std::string ABTestKey() const override { return m_Key; }
    void SetABTestCohort(ABCohort cohort) override { told = std::string(EnumName(cohort)); }
    void SetDefaultStatement() override { told = "default"; }

    // "nothing" differs from what both setters write, so a test can tell a presenter that stayed
    // silent from one that set the default.
    std::string told = "nothing";

private:
    std::string m_Key;
};

// The status is a Value and not a number, so that a case can send 0, 1 or the text "0" in the same
// envelope.
test::ServerReply Reply(Value status, Value data, Value error = {}) {
    return {WriteJson(Value::Members{{"status", std::move(status)}, {"error", std::move(error)}, {"data", data}})};
}

// Builds the data part of a reply under the key aab_test. The cohort travels as a number: the
// cases below expect 1 to arrive as A2 and 2 as B, and 7 to be refused. A key in `confirmed`
// reaches a test that is not the one in m_Test: with {"y"} there, y is told B.
Value Participation(int participation, std::string key, int cohort, Value::List confirmed = {}) {
    return Value::Members{
        {"aab_test",
         Value::Members{{"m_Participation", participation},
                        {"m_Test", Value::Members{{"m_ABTestID", 3}, {"m_TestKey", key}, {"m_Cohort", cohort}}},
                        {"m_ConfirmedTests", std::move(confirmed)}}}};
}

class LiveOpsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // This has to be set before a scene opens, since a scene with a live-ops component sends
        // its request unasked.
        options.setup.settings.liveOpsUrl = server.Url(kPath);
        AllowError("WEB MANAGER ERROR");
    }

    static Ref<LiveOpsPresenter> Presenter() { return LiveOpsPresenter::Instance(); }
    std::size_t Asked() const { return server.Requests(kPath).size(); }

    /// Asks the server and waits for its answer.
    void Update() {
        // The count is taken before asking, because RequestInProgress() alone cannot tell a
        // finished request from one that has not begun. The wait ends when the server has seen one
        // more request and the presenter has let go of it.
        const std::size_t before = Asked();
        Presenter()->UpdateRemoteInfo();
        WaitUntil([&] { return Asked() > before && !Presenter()->RequestInProgress(); }, "the reply");
    }

    /// Two tests of the game's, registered with the A/B presenter.
    void RegisterTests() {
        // Registering is enough to make the presenter tell a test its state: without a reply x
        // hears "default", and after a restart it hears the cohort of the stored reply.
        ABTestPresenter::Instance().RegisterImpl(&x, true);
        ABTestPresenter::Instance().RegisterImpl(&y, true);
    }

    test::TestServer server;
    RecordingABTest x{"x"}, y{"y"};
};

TEST_F(LiveOpsTest, TheCohortFollowsTheParticipationAndAnInvalidReplyChangesNothing) {
    struct Case {
        std::string name;
        test::ServerReply reply;
        std::string x, y;
    };
    // The rows end in one of three ways. A good reply sets cohorts: in the second row y takes part
    // with cohort 2 and hears B, while x is named nowhere and hears "default". A refused reply
    // calls neither setter, so "told before" stays. A bad status, an absent key or a wrong shape
    // puts both tests back to "default".
    const std::vector<Case> cases{
        {"in test x as A2, y confirmed", Reply(0, Participation(1, "x", 1, {"y"})), "A2", "B"},
        {"the status as text", Reply("0", Participation(1, "y", 2)), "default", "B"},
        {"not taking part", Reply(0, Participation(0, "x", 1, {"y"})), "default", "B"},
        {"a cohort outside the table", Reply(0, Participation(1, "x", 7)), "told before", "told before"},
        {"participation 2", Reply(0, Participation(2, "x", 1)), "told before", "told before"},
        {"a bad status", Reply(1, Participation(1, "x", 1)), "default", "default"},
        {"an error text", Reply(0, Participation(1, "x", 1), "busy"), "told before", "told before"},
        {"no such key", Reply(0, Value::Members{{"other", Value::Members{}}}), "default", "default"},
        {"a test of the wrong shape", Reply(0, Value::Members{{"aab_test", Value::List{1}}}), "default", "default"},
    };
    AllowError("LiveOps Json: Obj");
    OpenScene("<Node name='Empty'/>");
    RegisterTests();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Written after RegisterTests(), which has already told both tests something, and again
        // for each row, so that no row sees the answer of the one before.
        x.told = y.told = "told before";
        server.On(kPath, test.reply);
        Update();
        EXPECT_EQ(x.told, test.x);
        EXPECT_EQ(y.told, test.y);
    }
    EXPECT_GE(Logged("LiveOpsPresenter: Model for implemetation with key aab_test has no parameters!"), 1);
}

TEST_F(LiveOpsTest, TheBodyNamesThePlayerAndTheExampleReceivesItsParameters) {
    server.On(kPath, Reply(0, Value::Members{{"live_ops_key", Value::Members{{"m_Message", "hi"}, {"m_Value", 4}}}}));
    OpenScene("<Node name='Example'><OVLiveOpsImpl/><LiveOpsControllerExample impl='@'/></Node>");
    // The test does not ask by itself: opening the scene with the component has to send exactly
    // one request.
    WaitUntil([&] { return Asked() == 1 && !Presenter()->RequestInProgress(); }, "the reply");
    Play(0.1);
    const Value body = ParseJson(server.Requests(kPath)[0].body);
    EXPECT_EQ(body["m_PlayerId"], Value(PlayerIdController().GetPlayerId()));
    EXPECT_EQ(body["m_ApsFlyerId"], Value(std::string()));
    EXPECT_EQ(body["m_Parameters"]["app_version"], Value(Device::AppVersion()));
    // Just the kind of value is checked, so the test does not depend on the language in use.
    EXPECT_TRUE(body["m_Parameters"]["language"].IsText());
    const auto example = World::Find<OVLiveOpsImpl>();
    ASSERT_TRUE(example->Parameters());
    EXPECT_EQ(example->Parameters()->m_Message, "hi");
    EXPECT_EQ(example->Parameters()->m_Value, 4);
}

TEST_F(LiveOpsTest, OneRequestRunsAtATimeAndAnAnswerIsGoodForTwoHours) {
    AllowError("already in progress");
    server.Handle(kPath, [](const test::ServerRequest&) {
        // The delay keeps the first request open while the second call below is made. With an
        // instant answer the refusal might not be reached.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return Reply(0, Participation(1, "x", 0));
    });
    OpenScene("<Node name='Empty'/>");
    DateTime now = DateTime::From({2025, 3, 12, 12});
    // The clock reads the local `now` by reference, so moving that variable forward moves the
    // presenter's time without waiting.
    Presenter()->Model()->dateTimeNow = [&] { return now; };
    Presenter()->UpdateRemoteInfo();
    Presenter()->UpdateRemoteInfo();
    EXPECT_EQ(Logged("Info request for LiveOpsPresenter already in progress! Wait for a 5s."), 1);
    WaitUntil([&] { return !Presenter()->RequestInProgress(); }, "the reply");
    EXPECT_EQ(Asked(), 1u);

    Presenter()->UpdateRemoteInfoIfOutdate();
    EXPECT_EQ(Logged("LiveOps Info still relevant [LiveOpsPresenter]!"), 1);
    // The answer is 7199 seconds old here and still relevant. The two seconds added next make it
    // 7201, just past the limit of 7200, and a second request goes out.
    now = now.AddSeconds(2 * 3600 - 1);
    Presenter()->UpdateRemoteInfoIfOutdate();
    EXPECT_EQ(Logged("LiveOps Info still relevant"), 2);
    now = now.AddSeconds(2);
    Presenter()->UpdateRemoteInfoIfOutdate();
    WaitUntil([&] { return Asked() == 2 && !Presenter()->RequestInProgress(); }, "the second request");
}

TEST_F(LiveOpsTest, TheLastGoodReplyServesTheNextRunAndAnUnreadableOneIsAFailure) {
    OpenScene("<Node name='Empty'/>");
    RegisterTests();
    EXPECT_EQ(x.told, "default");
    EXPECT_TRUE(Prefs::HasKey(LiveOpsPrefsDataHandler::kPrefsKey)) << "the first look-up stores an empty reply";
    server.On(kPath, Reply(0, Participation(1, "x", 2)));
    Update();
    EXPECT_EQ(x.told, "B");

    // A reply that cannot be read ends the request, which lets the next one go.
    server.On(kPath, {"<html>"});
    // Update() returns only once the request has ended, so a reply that left it open would already
    // fail here by time-out.
    Update();
    EXPECT_FALSE(Presenter()->RequestInProgress());
    EXPECT_EQ(Logged("failed with result: [false]"), 1);
    EXPECT_EQ(x.told, "B");
    server.On(kPath, Reply(0, Participation(1, "x", 1)));
    Update();
    EXPECT_EQ(x.told, "A2");

    // With the server stopped, the "A2" expected after the restart can come from nowhere but
    // storage. Resetting x to "nothing" also rules out the value it still holds from before.
    server.Stop();
    Restart();
    OpenScene("<Node name='Empty'/>");
    x.told = "nothing";
    RegisterTests();
    EXPECT_EQ(x.told, "A2") << "from the stored reply";
    EXPECT_TRUE(ABTestPresenter::Instance().UserIncludedInABTest());
}

TEST_F(LiveOpsTest, AReplyArrivesAfterTheSceneHasChanged) {
    server.Handle(kPath, [](const test::ServerRequest&) {
        // The delay lets SwitchScene() begin while the request is still open, so the answer has to
        // find its way without the scene that was there when it was asked for.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return Reply(0, Participation(1, "x", 1));
    });
    EnterRoom();
    RegisterTests();
    Presenter()->UpdateRemoteInfo();
    SwitchScene();
    WaitUntil([&] { return x.told == "A2"; }, "the reply in the next scene");
    EXPECT_FALSE(Presenter()->RequestInProgress());
}

TEST_F(LiveOpsTest, WithoutAnAddressNothingIsSentAndTheDefaultsHold) {
    // Undoes what SetUp() stored, and has to happen before the scene opens and asks.
    options.setup.settings.liveOpsUrl.clear();
    OpenScene("<Node name='Example'><OVLiveOpsImpl/><LiveOpsControllerExample impl='@'/></Node>");
    RegisterTests();
    Play(1);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Logged("failed with result: [false]"), 1);
    EXPECT_FALSE(World::Find<OVLiveOpsImpl>()->Parameters());
    EXPECT_EQ(x.told, "default");
}

TEST_F(LiveOpsTest, ThePackageManagerSendsTextAsItStandsAndLogsTheDurationOfAFailure) {
    server.On("/echo", {R"({"status":"","data":5})"});
    OpenScene("<Node name='Empty'/>");
    std::optional<Plugins::DefaultServerResponseJson<int>> reply;
    // The payload is a string that already holds JSON. It must reach the server byte for byte, and
    // not be quoted a second time as a JSON text.
    Plugins::WebManager::PostRequest<Plugins::DefaultServerResponseJson<int>>(
        std::string(R"({"already":"json"})"), server.Url("/echo"),
        {kNoOwner, [&](auto content, bool succeeded, std::string) {
             // The optional is filled on success alone, so the wait below cannot be ended by a
             // failed reply.
             if (succeeded) reply = content;
         }});
    WaitUntil([&] { return reply.has_value(); }, "the reply");
    EXPECT_EQ(server.Requests("/echo")[0].body, R"({"already":"json"})");
    EXPECT_EQ(reply->data, 5);
    EXPECT_TRUE(reply->ValidateStatus()) << "an empty status counts as 0";
    reply->status = "abc";
    EXPECT_FALSE(reply->ValidateStatus());

    bool failed = false;
    // No reply is set up for this path, so the request fails. It is given no payload, and the body
    // the server sees is then the word POST.
    Plugins::WebManager::Request<Value>(server.Url("/missing"),
                                        {kNoOwner, [&](Value, bool succeeded, std::string) { failed = !succeeded; }});
    WaitUntil([&] { return failed; }, "the failure");
    EXPECT_EQ(server.Requests("/missing")[0].body, "POST");
    EXPECT_EQ(Logged("WEB MANAGER ERROR: Request is failed by url"), 1);
    EXPECT_EQ(Logged("lasted for"), 2);
    EXPECT_EQ(Plugins::WebManager::GetAcitveRequest(server.Url("/missing")), nullptr);
}

} // namespace
} // namespace qb

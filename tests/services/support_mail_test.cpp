/*
 * Checks how the game gets the player's identity from the save server and uses it in a letter to
 * support. Entering the room sends the question, and a good reply is kept both in the saved record
 * and in the preferences, so that either can stand in for the other. The letter needs the
 * identity, so it waits for an open question, but it goes out at once when no save server is set.
 * The test server outlives restarts of the game and keeps counting its requests.
 */
#include <filesystem>
#include <thread>

#include "engine/storage/prefs.hpp"
#include "framework/save/player_identity.hpp"
#include "services/support/rate_us_controller.hpp"
#include "services/support/support_mail_controller.hpp"
#include "support/game_test.hpp"
#include "support/test_server.hpp"

namespace qb {
namespace {

constexpr const char* kIdentity = "/api/data/get";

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
        // A fixed device id, since it is what the question sends as user_id and what GetUserId()
        // gives while no identity is known.
        options.setup.settings.deviceId = "device";
        options.setup.settings.supportMail = "help@quillbrook.test";
        AllowError("Request is failed by url");
    }

    // Goes through Instance() on each call, so it also gives the current record after a restart.
    static const SupportMailData& Record() { return SupportMailController::Instance()->Data(); }
    std::size_t Asked() const { return server.Requests(kIdentity).size(); }

    test::TestServer server;
};

TEST_F(SupportMailTest, TheIdentityIsAskedOnceAndKeptInTheRecordAndThePreferences) {
    server.On(kIdentity, kGoodIdentity);
    EnterRoom();
    WaitUntil([] { return Record().idCreated; }, "the identity");
    EXPECT_EQ(Asked(), 1u);
    EXPECT_EQ(server.Requests(kIdentity)[0].body, R"({"user_id":"device","user_name":""})");
    EXPECT_EQ(Record().playerId, "p-7");
    EXPECT_EQ(UserIdController().GetUserId(), "u-7");
    EXPECT_EQ(PlayerIdController().GetPlayerId(), "p-7");
    EXPECT_EQ(Prefs::GetInt(SupportMailController::m_IdCreated), 1);
    EXPECT_EQ(Prefs::GetString(SupportMailController::m_RestoreKey), "k");
    // The restore key must not reach the log. It is looked for with its quotes, as it would stand
    // in a logged JSON reply.
    EXPECT_EQ(Logged("\"k\""), 0);

    Restart();
    EnterRoom();
    Play(2);
    EXPECT_EQ(Asked(), 1u) << "the record has it";

    // A lost save: the preference copy fills the new record without a question.
    Quit();
    // The game has quit before the save is removed, so a running game cannot write it back. The
    // preferences stay, and they alone fill the new record.
    Data().Remove("Data");
    EnterRoom();
    Play(2);
    EXPECT_EQ(Asked(), 1u);
    EXPECT_EQ(Record().userId, "u-7");
    EXPECT_TRUE(Record().idCreated);
    EXPECT_EQ(Logged("Super save loaded"), 1);
}

TEST_F(SupportMailTest, AReplyWithoutBothIdsStoresNothingAndIsAskedAgain) {
    // The replies fail in different ways: a refusal, no data, empty ids, an error text beside good
    // ids, text that is no JSON, and the HTTP status 500. The fourth shows that an error text is
    // enough to refuse both ids, even with status "0".
    for (const auto& reply : {Identity("1", "no such user", {}), Identity(0, {}, {}),
                              Identity(0, {}, Value::Members{{"user_id", ""}, {"player_id", ""}}),
                              Identity("0", "late", Value::Members{{"user_id", "u-1"}, {"player_id", "p-1"}}),
                              test::ServerReply{"<html>"}, test::ServerReply{"", 500}}) {
        SCOPED_TRACE(reply.body);
        AllowError("cannot be read");
        Quit();
        // Clears what the previous reply left behind, so that each one meets a game without an
        // identity.
        for (const auto& entry : std::filesystem::directory_iterator(Data().Root())) std::filesystem::remove_all(entry);
        server.On(kIdentity, reply);
        // The server's log goes on through the loop, so questions are counted from here and not
        // from zero.
        const std::size_t before = Asked();
        EnterRoom();
        WaitUntil([&] { return Asked() > before; }, "the question");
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
    // The first question is refused, so the game is still without an identity when the player
    // writes to support.
    server.On(kIdentity, Identity("1", "busy", {}));
    EnterRoom();
    WaitUntil([this] { return Asked() == 1; }, "the first question");
    Play(1);
    server.Handle(kIdentity, [](const test::ServerRequest&) {
        // Holds the reply back long enough for the waiting notice to be seen two frames after the
        // tap.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return kGoodIdentity;
    });
    RateUsController::Instance()->SupportOpen();
    Frames(2);
    EXPECT_TRUE(Shows("Waiting response"));
    EXPECT_TRUE(device->openedUrls.empty());
    WaitUntil([this] { return !device->openedUrls.empty(); }, "the e-mail", 60);
    // This is "UserID: p-7" in URL encoding. The letter carries the player id p-7 and not the user
    // id u-7.
    EXPECT_NE(device->openedUrls[0].find("UserID%3A%20p-7"), std::string::npos) << device->openedUrls[0];
    Play(1);
    EXPECT_FALSE(Shows("Waiting response"));
}

TEST_F(SupportMailTest, WithoutASaveServerNothingIsAskedAndTheLetterIsWrittenAtOnce) {
    options.setup.settings.saveHost.clear();
    EnterRoom();
    Play(2);
    RateUsController::Instance()->SupportOpen();
    // No time passes between the call and this check, so the letter must be opened within
    // SupportOpen() itself.
    EXPECT_EQ(device->openedUrls.size(), 1u);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Logged("Try get new keys"), 0);
}

} // namespace
} // namespace qb

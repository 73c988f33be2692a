/*
 * Checks the two ways the game sends requests: the web manager, which tries again with growing
 * time-outs, and the post request of the save server, which tries once. The fixture sets the
 * number of tries as a flag, and its callback gathers outcomes that the tests compare in order.
 * Other tests cover the observers of the connection and the window shown without internet. Where
 * waits are long, the tests skip through time and do not sit them out.
 */
#include "engine/storage/prefs.hpp"
#include "framework/save/server_post_request.hpp"
#include "services/web/no_internet_controller.hpp"
#include "services/web/web_manager.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

using testing::ElementsAre;

struct Greeting {
    std::string text;
    // The default is not zero, so a reply without this field can be told from one that was read
    // into it.
    int count = 7;

    DESCRIBE(Greeting, (), text, count)
};

class WebTest : public GameTest {
protected:
    void Boot(const std::string& tries) {
        SetFlag("WebManagerMaxTries", tries);
        WaitUntil([this] { return CanTap("PlayButton"); });
        AllowError("Request is failed");
    }
    template <class T = Greeting>
    ReplyCallback<T> Note() {
        return {kNoOwner, [this](const T& reply, bool succeeded, const std::string& error) {
                    if constexpr (std::same_as<T, Greeting>) greeting = reply;
                    EXPECT_EQ(error.empty(), succeeded);
                    outcomes.push_back(succeeded);
                }};
    }
    void AwaitOutcomes(std::size_t count) {
        WaitUntil([&] { return outcomes.size() >= count; });
        // The extra frames give a callback that is wrongly called twice the time to show up in the
        // outcomes.
        Frames(3);
    }

    test::TestServer server;
    Greeting greeting;
    std::vector<bool> outcomes;
};

TEST_F(WebTest, ASilentServerIsTriedWithGrowingTimeOuts) {
    Boot("3");
    server.On("/", {.fault = test::ServerReply::Fault::NeverAnswers});
    WebManager::Request(server.Url("/a"), Note());

    std::vector<int> failedAt;
    for (int second = 1; second < 60 && outcomes.empty(); ++second) {
        EXPECT_TRUE(WebManager::GetAcitveRequest(server.Url("/a")));
        Skip(1);
        // Notes the second in which a new try was logged as failed. A step adds at most one entry,
        // which is enough as the time-outs are seconds apart.
        if (Logged("trying: ") > std::ssize(failedAt)) failedAt.push_back(second);
    }
    // The time-outs are 5, 10 and 30 seconds, one after another, so the tries end at 5, 15 and 45.
    EXPECT_THAT(failedAt, ElementsAre(5, 5 + 10, 5 + 10 + 30));
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_FALSE(WebManager::GetAcitveRequest(server.Url("/a")));
}

// The content server's manifest and settings are asked for in play with four tries; the save server has its one.
TEST_F(WebTest, TheShippedFlagsGiveTheContentRequestsFourTriesAndTheSaveServerOne) {
    WaitUntil([this] { return CanTap("PlayButton"); });
    AllowError("Request is failed");
    server.On("/", {"", 500});
    WebManager::Request(server.Url("/content"), Note());
    // This callback notes false whatever it is told: here the entry is just a mark that the
    // request has ended.
    ServerPostRequest::Post(Greeting{}, server.Url("/save"), {kNoOwner, [this](bool) { outcomes.push_back(false); }});
    AwaitOutcomes(2);
    // Gives a try too many the time to reach the server before the requests are counted.
    Skip(5);
    EXPECT_EQ(server.Requests("/content").size(), 4);
    EXPECT_EQ(server.Requests("/save").size(), 1);
}

TEST_F(WebTest, AnErrorStatusIsRetriedAndTheReplyIsReadByFieldName) {
    Boot("20");
    server.Handle("/", [calls = std::make_shared<int>()](const test::ServerRequest&) {
        // The first 19 calls get 404 and the 20th, the last one allowed, gets 200. The reply has a
        // field that Greeting lacks and leaves out count, which must keep its 7.
        return test::ServerReply{R"({"text":"hello","other":1})", ++*calls < 20 ? 404 : 200};
    });
    std::vector<float> progress;
    WebManager::Instance()->StartRoutine(
        WebManager::RequestRoutine(server.Url("/a"), {kNoOwner, [&](float now) { progress.push_back(now); }}, Note()));
    AwaitOutcomes(1);

    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(greeting.text, "hello");
    EXPECT_EQ(greeting.count, 7);
    // Each try reports its full progress once, the refused ones too, which makes 20 for 20 tries.
    EXPECT_EQ(std::ranges::count(progress, 1.0f), 20);
    EXPECT_THAT(progress, testing::Each(testing::Ge(0)));
}

TEST_F(WebTest, ALateTryWaitsLongRatherThanOverflowing) {
    constexpr int kRefusals = 24;
    Boot("30");
    server.Handle("/", [calls = std::make_shared<int>()](const test::ServerRequest&) {
        using enum test::ServerReply::Fault;
        // Calls 1 to 24 are refused at once, and the 25th gets no answer, so that its time-out is
        // the one under test.
        return ++*calls <= kRefusals ? test::ServerReply{"", 500} : test::ServerReply{.fault = NeverAnswers};
    });
    WebManager::Request(server.Url("/a"), Note());
    WaitUntil([this] { return server.Requests().size() > kRefusals; });
    Skip(10);
    // Ten seconds later the 25th try must still be waiting. A time-out that had overflowed to a
    // small or negative number would have ended it and raised the count to 25.
    EXPECT_EQ(Logged("trying: "), kRefusals);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(WebTest, WithNoTryAllowedTheRequestStillFails) {
    Boot("0");
    WebManager::Request(server.Url("/a"), Note());
    AwaitOutcomes(1);
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebTest, AnUnreadableReplyIsAFailureAndLeavesNoRecord) {
    OpenScene("");
    AllowError("cannot be read");
    server.On("/", {"<html>"});
    WebManager::Request(server.Url("/a"), Note());
    WebManager::PostRequest(Greeting{}, server.Url("/a"), Note());
    ServerPostRequest::PostRequest(Greeting{}, server.Url("/a"), Note());
    // Three ways of asking give one failure each; the exact match below would also catch a second
    // call of a callback.
    AwaitOutcomes(3);
    EXPECT_THAT(outcomes, ElementsAre(false, false, false));
    EXPECT_FALSE(WebManager::GetAcitveRequest(server.Url("/a")));
}

TEST_F(WebTest, PostsSendJsonOnceAndFailWithoutAHost) {
    OpenScene("");
    AllowError("Request is failed");
    server.On("/good", {"fine"});
    server.On("/bad", {R"({"text":"sorry"})", 500});

    // An empty value is sent as "?". The reply "fine" is no JSON, but a caller that asks for a
    // string gets it as it stands.
    ServerPostRequest::PostRequest(Value(), server.Url("/good"), Note<std::string>());
    // Waits for the first post before sending the others, so that the server's list has a known
    // order.
    AwaitOutcomes(1);
    ServerPostRequest::PostRequest(Greeting{"hi", 2}, server.Url("/bad"), Note());
    // A path without a host fails before anything is sent, so the server sees two requests and not
    // three.
    ServerPostRequest::PostRequest(Greeting{}, "/api/logs/new", Note<std::string>());
    AwaitOutcomes(3);

    EXPECT_THAT(outcomes, ElementsAre(true, false, false));
    // The body of the reply with status 500 would parse, but its "sorry" must not reach the
    // caller.
    EXPECT_EQ(greeting.text, "");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, "?");
    EXPECT_EQ(requests[1].body, R"({"text":"hi","count":2})");
    EXPECT_EQ(requests[1].contentType, "application/json");
}

TEST_F(WebTest, ObserversHearOfEachChangeOfTheConnectionOnce) {
    OpenScene("");
    // The objects serve as owners: an observer is removed by naming the object it was added with.
    const Object first, second;
    std::string heard;
    WebManager::AddConnectionObserver({first, [&](NetworkReachability now) { heard += fmt::format("a{}", int(now)); }});
    WebManager::AddConnectionObserver({second, [&] { heard += "b"; }});
    WebManager::SetEmulatedNetworkReachability(NetworkReachability::NotReachable);
    // The emulated state is set but emulation is still off, so nobody may hear of it.
    Skip(3);
    EXPECT_EQ(heard, "");

    WebManager::SetNetworkReachabilityEmulation(true);
    Skip(3);
    WebManager::RemoveConnectionObserver(second);
    WebManager::SetNetworkReachabilityEmulation(false);
    Skip(3);
    // Read in turns: "a0" and "b" when emulation begins, then "a2" when it ends. By then the
    // second observer has been removed, so no other "b" follows.
    EXPECT_EQ(heard, "a0ba2");
}

TEST_F(WebTest, TheNoInternetWindowKeepsTheFirstRetryUntilItHasAppearedAndNeverStacks) {
    EnterRoom();
    std::string retried;
    const auto show = [&](char name) {
        // The name is captured by value, since the callback runs after this function has returned.
        NoInternetController::Instance()->ShowNoInternetWindow({kNoOwner, [&retried, name] { retried += name; }});
    };
    const auto press = [&] {
        // The window needs this time to appear before its button can be tapped. A single tap must
        // close it, however often it was asked for.
        Play(0.5);
        Tap("NoInternetWindow/Body/Ok");
        WaitGone("NoInternetWindow");
    };
    show('a');
    show('b');
    press();

    show('c');
    Play(0.5);
    show('d');
    press();

    show('e');
    Play(0.5);
    NoInternetController::Instance()->ShowNoInternetWindow();
    press();
    // Before the window has appeared the first retry holds, so a wins over b. Once it has appeared
    // a new call replaces the old, so d takes the place of c, and a call without a callback takes
    // e away.
    EXPECT_EQ(retried, "ad");

    // The board scene has no such window.
    SwitchScene();
    WebManager::ShowNoInternetWindowWithRestart();
}

} // namespace
} // namespace qb

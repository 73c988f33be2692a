#include <cctype>
#include <mutex>
#include <set>

#include "contact/support_mail_controller.hpp"
#include "drive/players/bot.hpp"
#include "engine/net/http.hpp"
#include "framework/save/player_identity.hpp"
#include "safety/visit.hpp"

// Every reply of every host that a later game asks, harmed in each way that a host can harm one.
namespace qb {
namespace {

using test::ServerReply;

/// A player who waits longer takes the game for broken.
constexpr double kPlayWithin = 10;
constexpr char kLetter[] = R"({"m_id": "gift", "m_Title": "A gift", "m_Body": "For your patience", "m_View": 0,
    "m_RewardsCollection": {"m_Rewards": [{"m_key": "Gold", "m_count": [100]}]}})";

/// What a host may do to a reply, given the reply of a healthy host.
struct Harm {
    std::string name;
    std::function<ServerReply(ServerReply healthy)> reply;
};

std::vector<Harm> Harms() {
    const auto body = [](std::string text) { return [text](const ServerReply&) { return ServerReply{text}; }; };
    const auto fault = [](ServerReply::Fault fault) {
        return [fault](ServerReply healthy) {
            healthy.fault = fault;
            return healthy;
        };
    };
    constexpr std::size_t kDepth = 100000;
    return {
        {"an error", body(R"({"status": "1", "error": "db down"})")},
        {"without data", body(R"({"status": "0"})")},
        {"empty", body("")},
        {"huge", body(std::string(HttpOptions{}.maxReplyBytes + 1, ' '))},
        {"nested", body(R"({"status": "0", "data": )" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}")},
        {"silent", fault(ServerReply::Fault::NeverAnswers)},
        {"dripping", fault(ServerReply::Fault::Drips)},
    };
}

/// The host of a request, as the member of the settings that names it, and the words of its address that say what it
/// asks for, up to the first that names a version, a file or a player: "saveHost api/mail/seen", "contentHost
/// bundles/android".
std::string CallOf(std::string_view path) {
    std::string call;
    for (const std::string_view word : SplitTrimmed(path.substr(1), '/')) {
        const bool isWord = !word.empty() && std::ranges::all_of(word, [](unsigned char c) { return std::isalpha(c); });
        if (!call.empty() && !isWord) break;
        call += call.empty() ? "" : call.find(' ') == std::string::npos ? " " : "/";
        call += word;
    }
    return call;
}

/// Every host that the settings name, each under a path of its own of one server, answering as a healthy one would:
/// the content host serves a later release of the packaged bundles, the save server keeps the last save uploaded and
/// offers a letter, always as unread, and the log service takes every report. One call at a time may be harmed.
class Hosts {
public:
    Hosts() {
        m_Content.Publish([](ContentOverlay& published) {
            for (const auto& [key, value] : kFlags) published.SetValue("flags", "QB Balance - Flags", key, value);
        });
        Value::Members hosts;
        const Value members = ToValue(Settings{});
        for (const auto& [member, value] : members.AsObject()) {
            if (member.ends_with("Host") || member.ends_with("Url")) hosts.emplace_back(member, Url(member));
        }
        m_Settings = Settings::FromJson(WriteJson(Value(std::move(hosts))));
        server.Handle("/", [this](const test::ServerRequest& request) { return Answer(request); });
    }

    /// Has the visit ask every host, or all but the content host.
    void Offer(LateVisit& visit, bool withContent = true) const {
        m_Content.Offer(visit);
        const std::string appVersion = visit.options.setup.settings.appVersion;
        visit.options.setup.settings = m_Settings;
        visit.options.setup.settings.appVersion = appVersion;
        if (!withContent) visit.options.setup.settings.contentHost.clear();
        for (const auto& [key, value] : kFlags) visit.SetFlag(key, value);
    }

    /// Those asked so far.
    std::set<std::string> Calls() const {
        std::set<std::string> calls;
        for (const test::ServerRequest& request : server.Requests()) calls.insert(CallOf(request.path));
        return calls;
    }

    /// Every request of that call is answered so from now on; none for a healthy host. Replies still held are let go.
    void Harm(std::string call, std::function<ServerReply(ServerReply)> harm) {
        server.Stop();
        {
            const std::lock_guard lock(m_Mutex);
            m_Harmed = std::move(call);
            m_Harm = std::move(harm);
        }
        server.Start();
    }

    test::TestServer server;

private:
    /// The four switches of the save server, and a bug report offered at once, so that a player may send one at the
    /// start.
    static constexpr std::pair<const char*, const char*> kFlags[] = {
        {"GeneralSave", "1"}, {"ServerSave", "1"}, {"ServerLoad", "1"}, {"BugReportTimeOut", "0"}};

    std::string Url(std::string_view member) const { return server.Url(fmt::format("/{}/", member)); }

    ServerReply Answer(const test::ServerRequest& request) {
        const std::lock_guard lock(m_Mutex);
        const std::string call = CallOf(request.path);
        const ServerReply healthy = Healthy(call, request);
        return call == m_Harmed ? m_Harm(healthy) : healthy;
    }

    ServerReply Healthy(const std::string& call, const test::ServerRequest& request) {
        const std::string identity = R"("user_id": "user-1", "player_id": "player-1", "user_name": "Hazel")";
        if (call.starts_with("contentHost ")) {
            const auto file = m_Content.Site().Read(request.path.substr(std::string_view("/contentHost").size()));
            return file ? ServerReply{*file} : ServerReply{"", 404};
        }
        if (call == "saveHost api/data/get") {
            return {fmt::format(R"({{"status": "0", "data": {{{}, "data": {}}}}})", identity, WriteJson(m_Save))};
        }
        if (call == "saveHost api/data/set") {
            try {
                m_Save = ParseJson(request.body)["data"];
            } catch (const Error&) {
                return {"", 400};
            }
            return {fmt::format(R"({{"status": "0", "data": {{{}}}}})", identity)};
        }
        if (call == "saveHost api/mail")
            return {fmt::format(R"({{"status": "0", "data": {{"m_Letters": [{}]}}}})", kLetter)};
        if (call == "saveHost api/mail/seen") return {R"({"status": "0"})"};
        if (call == "logHost api/logs/new") return {R"({"status": "200"})"};
        return {"", 404};
    }

    ContentHost m_Content;
    Settings m_Settings;
    std::mutex m_Mutex;
    std::string m_Harmed;
    std::function<ServerReply(ServerReply)> m_Harm;
    Value m_Save = "";
};

/// Starts the visit, sends the log from the start screen, as a player whose start is slow would, and waits for Play.
void StartAndSendTheLog(LateVisit& visit) {
    visit.Start();
    bool isSent = false;
    const auto answerTheReport = [&] {
        if (!isSent && visit.CanTap("Panels/BugReport")) {
            visit.Tap("Panels/BugReport");
            isSent = true;
        }
        if (!visit.Shows("Sending report...") && visit.CanTap("BugReportWindow/Body/Ok")) {
            visit.Tap("BugReportWindow/Body/Ok");
        }
    };
    visit.WaitUntil(
        [&] {
            answerTheReport();
            return !!visit.FindNode("PlayButton");
        },
        "the play button", kPlayWithin);
    visit.WaitUntil(
        [&] {
            answerTheReport();
            return visit.CanTap("PlayButton");
        },
        "the report to be answered");
}

/// The next visit, an hour after the last, as far as the board: what the board and the room then hold, the letters
/// that were offered as unread, and who the player is to the save server. Play shows within 10 seconds.
Value ComeBackWithHosts(const Folder& data, const Hosts& hosts, int hours, bool withContent = true) {
    LateVisit visit(data);
    visit.now = visit.now.AddSeconds(3600.0 * hours);
    hosts.Offer(visit, withContent);
    int unread = 0;
    visit.afterEachFrame = [&unread] {
        if (const auto mail = SupportMailController::Instance(); mail && mail->HasData()) {
            unread = std::max(unread, mail->UnreadCount());
        }
    };
    StartAndSendTheLog(visit);
    Bot(visit).ReturnToBoard();
    Value belongings = visit.Belongings();
    belongings.Set("unread letters", unread);
    belongings.Set("user", UserIdController().GetUserId());
    belongings.Set("player", PlayerIdController().GetPlayerId());
    visit.Quit();
    EXPECT_THAT(visit.Unexpected(LogLevel::Exception), testing::IsEmpty());
    return belongings;
}

/// A later game that has met every host: its identity obtained and the letter paid, in a visit without the content
/// host; then two unharmed visits with every host, and the calls that they made.
struct HostedGame {
    test::Files files;
    Value visits[2];
    std::vector<std::string> calls;
};

Hosts& TheHosts() {
    static Hosts s_Hosts;
    return s_Hosts;
}

const HostedGame& TheHostedGame() {
    static const HostedGame s_Game = [] {
        HostedGame game;
        const TempFolder data;
        test::RestoreFiles(data, LateVisit::PlayedFiles());
        {
            LateVisit visit(data);
            visit.now = visit.now.AddSeconds(3600);
            TheHosts().Offer(visit, false);
            StartAndSendTheLog(visit);
            Bot(visit).ReturnToBoard();
            // Letters are asked for at most once a minute, at a scene's start.
            visit.Skip(61);
            visit.Tap("SwitchSceneButton");
            visit.WaitUntil([&visit] { return visit.CanTap("SupportMail/Button"); }, "the letter");
            visit.Tap("SupportMail/Button");
            visit.Wait("SupportMailWindow/Body/Collect");
            visit.Play(1);
            visit.Tap("SupportMailWindow/Body/Collect");
            visit.WaitGone("SupportMailWindow/Body/Collect");
            visit.Play(1);
            visit.Quit();
        }
        game.files = test::ReadFiles(data);
        const std::size_t asked = TheHosts().server.Requests().size();
        for (int visit = 0; visit < 2; ++visit) game.visits[visit] = ComeBackWithHosts(data, TheHosts(), 2 + visit);
        std::set<std::string> calls;
        const auto requests = TheHosts().server.Requests();
        for (std::size_t request = asked; request < requests.size(); ++request) {
            calls.insert(CallOf(requests[request].path));
        }
        game.calls.assign(calls.begin(), calls.end());
        return game;
    }();
    return s_Game;
}

/// The visit with the harmed reply, and the one after it with every host healthy, each as unharmed, and nothing
/// written beside the data folder.
void ExpectTheVisitsToWithstand(const std::string& call, const Harm& harm) {
    SCOPED_TRACE(fmt::format("{}: {}", call, harm.name));
    const HostedGame& game = TheHostedGame();
    ASSERT_FALSE(game.visits[0]["soft"].IsNull()) << "the room has no balances";
    const auto expectUnharmed = [](const Value& belongings, const Value& unharmed) {
        EXPECT_EQ(WriteJson(belongings, JsonStyle::Indented), WriteJson(unharmed, JsonStyle::Indented));
    };
    try {
        const TempFolder box;
        box.Write("beside", "kept");
        const Folder data = box.Subfolder("data");
        box.CreateFolder("data");
        test::RestoreFiles(data, game.files);
        TheHosts().Harm(call, harm.reply);
        expectUnharmed(ComeBackWithHosts(data, TheHosts(), 2), game.visits[0]);
        TheHosts().Harm({}, {});
        SCOPED_TRACE("the next visit, with every host healthy");
        expectUnharmed(ComeBackWithHosts(data, TheHosts(), 3), game.visits[1]);
        EXPECT_THAT(box.List(), testing::UnorderedElementsAre("beside", "data"));
        EXPECT_EQ(box.Read("beside"), "kept");
    } catch (const std::exception& failure) {
        // The next row is a visit of its own.
        ADD_FAILURE() << failure.what();
    }
}

/// Each case takes every `kReplyShares`-th row, so that none runs much longer than a minute.
constexpr std::size_t kReplyShares = 14;

class HostRepliesTest : public testing::TestWithParam<std::size_t> {
protected:
    HostRepliesTest() { Log::SetPrintedLevel(LogLevel::Exception); }
};

// The rows are every call that the unharmed visits made, harmed in every way in turn, shared out among the cases.
TEST_P(HostRepliesTest, TheVisitWithstandsEachHarmedReplyOfEachHost) {
    const auto& calls = TheHostedGame().calls;
    ASSERT_FALSE(calls.empty());
    const auto harms = Harms();
    for (std::size_t row = GetParam(); row < calls.size() * harms.size(); row += kReplyShares) {
        ExpectTheVisitsToWithstand(calls[row / harms.size()], harms[row % harms.size()]);
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, HostRepliesTest, testing::Range<std::size_t>(0, kReplyShares));

} // namespace
} // namespace qb

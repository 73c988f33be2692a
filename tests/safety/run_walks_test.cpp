#include "board/field/gi_master.hpp"
#include "board/field/play_type_master.hpp"
#include "drive/players/bot.hpp"
#include "framework/time/runs.hpp"
#include "safety/visit.hpp"

namespace qb::run_walks {
namespace {

/// Every run that the game lists, by name, as the room and then the board of the story hold it.
using Runs = std::map<std::string, IRunsInTime::Run>;

void Note(Runs& runs) {
    for (const IRunsInTime* listed : IRunsInTime::All()) {
        if (auto run = listed->CurrentRun()) runs.insert_or_assign(run->name, std::move(*run));
    }
}

Value Describe(const Runs& runs) {
    Value::Members all;
    for (const auto& [name, run] : runs) {
        all.emplace_back(name, Value::Members{{"start", run.start.ToString()},
                                              {"end", run.end.ToString()},
                                              {"running", run.running},
                                              {"progress", run.progress}});
    }
    return all;
}

/// Whether a run's progress holds nothing that the player has gained: no number but naught, nothing true.
bool HoldsNothing(const Value& progress) {
    if (progress.IsList()) return std::ranges::all_of(progress.AsList(), HoldsNothing);
    if (progress.IsObject()) {
        return std::ranges::all_of(progress.AsObject(), [](const auto& member) { return HoldsNothing(member.second); });
    }
    if (progress.IsBool()) return !progress.AsBool();
    if (progress.IsInteger() || progress.IsReal()) return progress.AsReal() == 0;
    return true;
}

/// The cases that the rows are shared out among, so that none runs much longer than the others.
constexpr std::size_t kShares = 8;

/// The room's buttons that lead into a run's own scenes, each of which the walks also begin from.
constexpr std::array kRunEntrances{"EventButton", "HolidayButton/Button"};

struct Walk {
    std::string name;
    /// Seconds that the game plays in front before the moves, in frames of a second.
    double played = 0;
    /// Each a date, from the date that is right when it is made and the runs that the walk began with.
    std::vector<std::function<DateTime(DateTime right, const Runs&)>> moves;
    /// Enter the runs' own scenes again after the move of that index.
    std::optional<std::size_t> enterAfter;
    /// To a date decades ahead, which the cases of their own walk.
    bool isFar = false;
};

DateTime LatestEnd(const Runs& runs, DateTime otherwise) {
    DateTime latest = otherwise;
    for (const auto& [name, run] : runs) latest = std::max(latest, run.end);
    return latest;
}

std::vector<Walk> Walks() {
    std::vector<Walk> all;
    const auto right = [](DateTime date, const Runs&) { return date; };
    for (const auto& [span, seconds] : std::vector<std::pair<const char*, double>>{
             {"an hour", 3'600}, {"a day", 86'400}, {"a week", 7 * 86'400.0}, {"a year", 365 * 86'400.0}}) {
        const double by = seconds;
        all.push_back({fmt::format("{} ahead then back", span),
                       0,
                       {[by](DateTime date, const Runs&) { return date.AddSeconds(by); }, right}});
        all.push_back({fmt::format("{} back then ahead", span),
                       0,
                       {[by](DateTime date, const Runs&) { return date.AddSeconds(-by); }, right}});
    }
    for (const DateTime far : {DateTime::From({2038, 1, 19, 3, 14, 8}), DateTime::From({9999, 12, 31, 23, 59, 0})}) {
        all.push_back({fmt::format("to {} and back", far.Split().year),
                       0,
                       {[far](DateTime, const Runs&) { return far; }, right},
                       std::nullopt,
                       true});
    }
    const auto pastTheEnd = [](DateTime date, const Runs& runs) { return LatestEnd(runs, date).AddSeconds(3'600); };
    all.push_back({"ahead past the end, back inside, the runs entered again, ahead again",
                   0,
                   {pastTheEnd, right, pastTheEnd, right},
                   1});
    return all;
}

/// The clock running on, in front, across a run's start or end.
Walk RunningAcross() { return {"the clock running across it in front", 600, {}}; }

/// The later game an hour after it, where every run is inside: its date.
DateTime Inside() {
    LateVisit::PlayedFiles();
    const TempFolder data;
    return LateVisit(data).now.AddSeconds(3'600);
}

/// The runs as the later game first lists them, an hour after it.
const Runs& FirstRuns();

/// Where a walk begins: the later game, played on to a date (a run's start or end, from the first look at the runs),
/// and left in the story or in a run's own scenes.
struct Start {
    std::string name;
    DateTime date;
    /// One of kRunEntrances, or none for the story's board.
    std::string entrance;
};

/// Each walk from each start that it tells something from: the moves from inside each run, in the story and in the
/// runs' own scenes, and at their ends; the clock running across each start and end; a year for real from inside and
/// after each run.
struct Row {
    Start start;
    Walk walk;
    bool isRealYear = false;
};

std::vector<Row> Rows() {
    std::vector<Start> inside{{"inside, in the story", Inside(), ""}};
    for (const char* entrance : kRunEntrances) {
        inside.push_back({fmt::format("inside, entered by {}", entrance), Inside(), entrance});
    }
    std::vector<Row> all;
    for (const Start& start : inside) {
        for (const Walk& walk : Walks()) all.push_back({start, walk});
    }
    all.push_back({inside.front(), {"a year for real"}, true});
    for (const auto& [name, run] : FirstRuns()) {
        const Start before{fmt::format("before the start of {}", name), run.start.AddSeconds(-300), ""};
        const Start atEnd{fmt::format("at the end of {}", name), run.end.AddSeconds(-300), ""};
        const Start after{fmt::format("a day after {}", name), run.end.AddDays(1), ""};
        all.push_back({before, RunningAcross()});
        all.push_back({atEnd, RunningAcross()});
        for (const Walk& walk : Walks()) all.push_back({atEnd, walk});
        all.push_back({after, {"a year for real"}, true});
    }
    return all;
}

/// The runs, as the room and then the board list them: each scene starts on the records as they are.
Runs Look(LateVisit& game) {
    Runs runs;
    Bot(game).ReturnToBoard();
    game.LookFromTheRoomAndTheBoard([&] { Note(runs); });
    return runs;
}

void ToTheRoom(LateVisit& game) {
    Bot(game).ReturnToBoard();
    const std::string board = World::SceneName();
    game.Tap("SwitchSceneButton");
    game.WaitUntil([&] { return World::SceneName() != board && !World::SceneName().empty(); }, "the room");
    game.Play(2);
}

/// From the story's room, by each entrance to a run's own scenes that it shows, as far as that run's board.
void EnterRuns(LateVisit& game, std::string_view only = {}) {
    for (const char* entrance : kRunEntrances) {
        if (!only.empty() && only != entrance) continue;
        ToTheRoom(game);
        // A holiday's room leads back to the story by the same button.
        if (!PlayTypeMaster::IsStoryType() && game.CanTap("HolidayButton/Button")) {
            game.Tap("HolidayButton/Button");
            game.WaitUntil([] { return PlayTypeMaster::IsStoryType(); }, "the story", 10);
            ToTheRoom(game);
        }
        if (!game.CanTap(entrance)) continue;
        game.Tap(entrance);
        game.Play(3);
        // A holiday begun for the first time asks to be opened, and its room tells its story before its board.
        for (const char* on : {"Start/Open", "SkipDialog"}) {
            if (game.CanTap(on)) {
                game.Tap(on);
                game.Play(3);
            }
        }
        if (!GIMaster::Field() && game.CanTap("SwitchSceneButton")) {
            game.Tap("SwitchSceneButton");
            game.Play(3);
        }
    }
}

/// From any scene the player reaches the board, and the story's room with its ways to the board and to the rooms.
void ExpectAWayOn(LateVisit& game) {
    ToTheRoom(game);
    if (!PlayTypeMaster::IsStoryType()) {
        ASSERT_TRUE(game.FindNode("HolidayButton/Button")) << "no way back to the story from the run's room";
        game.Tap("HolidayButton/Button");
        game.WaitUntil([] { return PlayTypeMaster::IsStoryType(); }, "the story", 10);
        ToTheRoom(game);
    }
    EXPECT_TRUE(game.FindNode("SwitchSceneButton")) << "no way to the board from the story's room";
    EXPECT_TRUE(game.FindNode("RoomsButton")) << "no way to the rooms from the story's room";
}

const Runs& FirstRuns() {
    static const Runs s_Runs = [] {
        const TempFolder data;
        test::RestoreFiles(data, LateVisit::PlayedFiles());
        LateVisit game(data);
        game.now = Inside();
        game.EnterBoard();
        Runs runs = Look(game);
        game.Quit();
        return runs;
    }();
    return s_Runs;
}

/// The later game played on to the start's date and scene: what a walk and its twin begin from.
test::Files Begin(const Start& start) {
    static std::map<std::string, test::Files> s_Begun;
    if (const auto found = s_Begun.find(start.name); found != s_Begun.end()) return found->second;
    const TempFolder data;
    test::RestoreFiles(data, LateVisit::PlayedFiles());
    LateVisit game(data);
    game.now = start.date;
    game.EnterBoard();
    if (!start.entrance.empty()) EnterRuns(game, start.entrance);
    game.Play(1);
    game.Quit();
    return s_Begun[start.name] = test::ReadFiles(data);
}

class RunWalkTest : public testing::TestWithParam<std::size_t> {
protected:
    RunWalkTest() { Log::SetPrintedLevel(LogLevel::Exception); }

    /// The walk, and then its twin from the same start, which kept the clock and comes back at the date that the walk
    /// ends at: both list the same runs with the same progress, and leave a way on.
    static void WalkFrom(const Row& row) {
        SCOPED_TRACE(fmt::format("{}: {}", row.start.name, row.walk.name));
        try {
            const test::Files begun = Begin(row.start);
            const TempFolder data;
            test::RestoreFiles(data, begun);
            LateVisit game(data);
            game.now = row.start.date.AddSeconds(60);
            game.EnterBoard();
            if (!row.start.entrance.empty()) EnterRuns(game, row.start.entrance);
            const Runs began = Look(game);
            if (row.isRealYear) return ExpectAYearForReal(game, began);
            if (!row.start.entrance.empty()) EnterRuns(game, row.start.entrance);
            game.Skip(row.walk.played);
            // How far the clock is from the right date.
            TimeSpan off;
            for (std::size_t move = 0; move < row.walk.moves.size(); ++move) {
                const DateTime right = Clock::LocalNow() - off;
                const DateTime to = row.walk.moves[move](right, began);
                Clock::SetVirtual(to);
                off = to - right;
                game.Play(2);
                // In the story each scene starts at the moved clock; in a run's own scenes the player stays there.
                if (row.start.entrance.empty()) Look(game);
                if (row.walk.enterAfter == move) EnterRuns(game);
            }
            game.Focus(false);
            game.Focus(true);
            game.Restart();
            const Value walked = Describe(Look(game));
            ExpectAWayOn(game);
            const DateTime end = Clock::LocalNow();
            game.Quit();
            EXPECT_THAT(game.Unexpected(LogLevel::Exception), testing::IsEmpty());
            EXPECT_EQ(WriteJson(walked, JsonStyle::Indented), WriteJson(Twin(begun, end), JsonStyle::Indented));
        } catch (const std::exception& failure) {
            // The next row is a game of its own.
            ADD_FAILURE() << failure.what();
        }
    }

    /// The same start, come back to at that date with the clock right all along.
    static Value Twin(const test::Files& begun, DateTime end) {
        SCOPED_TRACE("the twin that kept the clock");
        const TempFolder data;
        test::RestoreFiles(data, begun);
        LateVisit game(data);
        game.now = end;
        game.EnterBoard();
        Value runs = Describe(Look(game));
        ExpectAWayOn(game);
        game.Quit();
        return runs;
    }

    /// A year later for real: the runs that the player was in are kept as they were, and each that begins is empty.
    static void ExpectAYearForReal(LateVisit& game, const Runs& began) {
        game.Restart(365 * 86'400.0);
        const Runs later = Look(game);
        ExpectAWayOn(game);
        game.Quit();
        for (const auto& [name, run] : later) {
            SCOPED_TRACE(name);
            if (const auto earlier = began.find(name); earlier != began.end()) {
                EXPECT_EQ(WriteJson(run.progress), WriteJson(earlier->second.progress)) << "the run changed";
            } else {
                EXPECT_TRUE(HoldsNothing(run.progress)) << "a new run begins with " << WriteJson(run.progress);
            }
        }
    }
};

TEST(RunsInTimeTest, TheLaterGameListsItsFestivalAndItsHoliday) {
    Log::SetPrintedLevel(LogLevel::Exception);
    EXPECT_GE(FirstRuns().size(), 2U) << "the runs with a start and an end are not all listed: "
                                      << WriteJson(Describe(FirstRuns()), JsonStyle::Indented);
}

/// The rows of the walks to a date decades ahead, or of all the others.
std::vector<Row> Rows(bool isFar) {
    std::vector<Row> rows = Rows();
    std::erase_if(rows, [&](const Row& row) { return row.walk.isFar != isFar; });
    return rows;
}

// Each row walks the clock of a later game that holds a festival with its prize track and a holiday with its orders and
// milestones, each found through the list of runs with a start and an end, so that a new run is walked too.
TEST_P(RunWalkTest, APutRightClockKeepsEveryRunAndAWayOn) {
    const auto all = Rows(false);
    for (std::size_t row = GetParam(); row < all.size(); row += kShares) WalkFrom(all[row]);
}

INSTANTIATE_TEST_SUITE_P(Shares, RunWalkTest, testing::Range<std::size_t>(0, kShares));

// The same to 2038 and to 9999 and back, apart, where a grant that counts its periods one by one would take years.
TEST_P(RunWalkTest, AClockPutRightFromDecadesAheadKeepsEveryRunAndAWayOn) {
    const auto all = Rows(true);
    for (std::size_t row = GetParam(); row < all.size(); row += kShares) WalkFrom(all[row]);
}

} // namespace
} // namespace qb::run_walks

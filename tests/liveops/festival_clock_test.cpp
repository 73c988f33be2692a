#include <filesystem>

#include "content/resources/balance_master.hpp"
#include "drive/temp_folder.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "engine/core/clock.hpp"
#include "framework/time/runs.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "liveops/events/events_controller.hpp"
#include "liveops/events/events_managers.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

constexpr double kOneDay = 86'400;

/// Stands in for the pass window's buy button.
class TrackBuyButton : public Component, public IBattlePassButtonToBuyLevel {
public:
    void SetActivate() override {}
    void SetDeactivate() override {}
};

enum class WalkFrom { Room, Board };

std::string AsJson(const Value& value) { return WriteJson(value); }

/// Every festival of the schedule, played a little and then walked through clock moves, each against a twin game
/// that started from the same save and kept the clock.
class FestivalClockTest : public GameTest {
protected:
    FestivalClockTest() {
        device->reachability = NetworkReachability::NotReachable;
        SetConstant("StartEventsAfterTasksSum", "0");
    }

    static EventsController& Events() { return *EventsController::Instance(); }
    static std::vector<EventNumber> Schedule() { return ScheduledEvents(*BalanceMaster::GetConstantsConfig()); }

    /// What the player has of the festivals, and the balances that their levels pay into; and each run in time as it
    /// tells itself.
    Value Standing() {
        Value state = State();
        const Value& event = state["event"];
        const Value& pass = state["pass"];
        Value::List runs;
        for (const IRunsInTime* runner : IRunsInTime::All()) {
            if (const auto run = runner->CurrentRun()) {
                runs.emplace_back(Value::Members{{"name", run->name},
                                                 {"start", TimeMaster::FormatDateTime(run->start)},
                                                 {"end", TimeMaster::FormatDateTime(run->end)},
                                                 {"progress", run->progress}});
            }
        }
        return Value::Members{{"number", event["number"]}, {"status", event["status"]}, {"tokens", event["tokens"]},
                              {"start", event["start"]},   {"level", pass["level"]},    {"taken", pass["taken"]},
                              {"price", pass["price"]},    {"soft", state["soft"]},     {"hard", state["hard"]},
                              {"runs", std::move(runs)}};
    }

    /// From the room, comes back every day until that festival runs.
    void ReachFestival(EventNumber number) {
        for (int visit = 0;
             Events().CurrentEvent() != number || Events().CurrentEventStatus() != EventStatus::inProgress; ++visit) {
            ASSERT_LT(visit, 20) << EnumName(number) << " never runs";
            Restart(kOneDay);
            EnterRoom();
        }
    }
    void CloseWindows() {
        for (int window = 0; window < 5 && State()["window"] != Value(); ++window) {
            Back();
            Play(1);
        }
    }
    /// Tokens for a few levels of the track, and the next bought for crystals.
    void PlayFestival() {
        Events().AddValue(30);
        Play(3);
        HardCurrencyController::Instance()->SetValue(500);
        BattlePassController::Instance()->BuyLevel(Events().GetNode().AddComponent<TrackBuyButton>());
        Play(3);
        CloseWindows();
    }
    void Go(WalkFrom place) {
        if (place == WalkFrom::Room) return;
        Tap("EventButton");
        WaitScene("Core");
        Play(2);
    }
    void MoveClock(double seconds) {
        Focus(false);
        Clock::SetVirtual(Clock::LocalNow().AddSeconds(seconds));
        Focus(true);
        Play(3);
        CloseWindows();
    }
    /// Back in the room, where a festival that a move ended gives way to the next.
    void ToRoom() {
        CloseWindows();
        if (State()["scene"] != Value("Meta")) {
            Tap("SwitchSceneButton");
            WaitScene("Meta");
        }
        Play(3);
        CloseWindows();
    }

    /// Keeps the save as it is now, for a twin to start from.
    void KeepSave() {
        Quit();
        std::filesystem::remove_all(m_Kept.Root() / "data");
        std::filesystem::copy(Data().Root(), m_Kept.Root() / "data", std::filesystem::copy_options::recursive);
        Start();
        EnterRoom();
    }
    /// The kept save, played on at the date where the walk is (or was) without a move of the clock, in the same place.
    /// It takes the walk's place.
    Value Twin(WalkFrom place, DateTime at = Clock::LocalNow()) {
        Quit();
        std::filesystem::remove_all(Data().Root());
        std::filesystem::copy(m_Kept.Root() / "data", Data().Root(), std::filesystem::copy_options::recursive);
        now = at;
        Start();
        EnterRoom();
        Go(place);
        return Standing();
    }

    TempFolder m_Kept;
};

class FestivalClockMovesTest : public FestivalClockTest,
                               public testing::WithParamInterface<std::tuple<double, WalkFrom>> {};

// Ahead past the festival's end and back: the festival that ran runs on with its tokens and its levels, those bought
// with crystals too, whether the jump found the player in the room, where the next festival began, or on the board.
TEST_P(FestivalClockMovesTest, AJumpPastTheEndAndBackKeepsTheFestivalThatRan) {
    const auto [seconds, place] = GetParam();
    EnterRoom();
    for (const EventNumber number : Schedule()) {
        SCOPED_TRACE(EnumName(number));
        ReachFestival(number);
        Go(place);
        PlayFestival();
        KeepSave();
        Go(place);
        const Value before = Standing();
        ASSERT_GT(before["taken"].AsInteger(), 0);
        const auto runs = before["runs"].AsList();
        EXPECT_EQ(std::ranges::count_if(
                      runs, [&](const Value& run) { return run["name"].AsText().starts_with(EnumName(number)); }),
                  2)
            << "the festival and its track tell their run";

        MoveClock(seconds);
        ToRoom();
        EXPECT_NE(AsJson(Standing()["start"]), AsJson(before["start"])) << "the festival at that date runs";
        MoveClock(-seconds);
        Go(place);
        const Value walked = Standing();
        EXPECT_EQ(AsJson(walked), AsJson(before));
        EXPECT_EQ(AsJson(walked), AsJson(Twin(place)));
        Restart();
        EnterRoom();
    }
}

INSTANTIATE_TEST_SUITE_P(Jumps, FestivalClockMovesTest,
                         testing::Combine(testing::Values(5 * kOneDay, 7 * kOneDay, 365 * kOneDay),
                                          testing::Values(WalkFrom::Room, WalkFrom::Board)),
                         [](const auto& info) {
                             return fmt::format("{}days_{}", RoundToInt(std::get<0>(info.param) / kOneDay),
                                                std::get<1>(info.param) == WalkFrom::Room ? "room" : "board");
                         });

// Ahead past the end, back inside, into the festival again, and ahead again: at the date ahead the game holds what a
// twin that went there with the clock holds, and back again the festival that ran is whole.
TEST_F(FestivalClockTest, ThreeMovesInARowLeaveEachFestivalAsATwinHasIt) {
    EnterRoom();
    for (const EventNumber number : Schedule()) {
        SCOPED_TRACE(EnumName(number));
        ReachFestival(number);
        PlayFestival();
        KeepSave();
        const Value before = Standing();

        MoveClock(7 * kOneDay);
        ToRoom();
        MoveClock(-7 * kOneDay);
        EXPECT_EQ(AsJson(Standing()), AsJson(before));
        Go(WalkFrom::Board);
        Events().AddValue(5);
        Play(2);
        CloseWindows();
        const Value entered = Standing();
        MoveClock(7 * kOneDay);
        ToRoom();
        const Value ahead = Standing();
        const DateTime aheadAt = Clock::LocalNow();
        EXPECT_EQ(ahead["tokens"].AsInteger(), 0) << "the festival ahead starts empty";
        EXPECT_EQ(ahead["taken"].AsInteger(), 0);

        MoveClock(-7 * kOneDay);
        EXPECT_EQ(Standing()["tokens"].AsInteger(), entered["tokens"].AsInteger());
        EXPECT_EQ(Standing()["taken"].AsInteger(), entered["taken"].AsInteger());
        EXPECT_EQ(AsJson(ahead), AsJson(Twin(WalkFrom::Room, aheadAt)));
        Restart();
        EnterRoom();
    }
}

// A whole festival, then its real end: the next one starts with its track at the first level, nothing taken, at the
// first price, and nothing of the last is paid again, as for a twin who never played the last.
TEST_F(FestivalClockTest, AFestivalThatEndsForRealLeavesTheNextOneEmpty) {
    EnterRoom();
    for (const EventNumber number : Schedule()) {
        SCOPED_TRACE(EnumName(number));
        ReachFestival(number);
        KeepSave();
        const Value idle = Standing();
        Go(WalkFrom::Board);
        PlayFestival();
        // A glimpse past the end on the board, put right before the room opens, and another that the room saw start
        // the next one, change nothing.
        const double pastEnd = Events().GetEventTimeLeft() + Events().GetCompletePeriodTime() + 60;
        Focus(false);
        Clock::SetVirtual(Clock::LocalNow().AddSeconds(pastEnd));
        Focus(true);
        Frames(2);
        MoveClock(-pastEnd);
        ToRoom();
        MoveClock(pastEnd);
        ToRoom();
        MoveClock(-pastEnd);
        const int soft = SoftCurrencyController::Instance()->Value();
        const int hard = HardCurrencyController::Instance()->Value();

        Restart(pastEnd);
        EnterRoom();
        Value next = Standing();
        ASSERT_NE(next["number"], idle["number"]);
        EXPECT_EQ(next["tokens"].AsInteger(), 0);
        EXPECT_EQ(next["taken"].AsInteger(), 0);
        EXPECT_EQ(next["level"].AsInteger(), 0);
        EXPECT_EQ(next["soft"].AsInteger(), soft) << "the last festival's end paid again";
        EXPECT_EQ(next["hard"].AsInteger(), hard);
        next.Set("soft", Value());
        next.Set("hard", Value());
        Value twin = Twin(WalkFrom::Room);
        twin.Set("soft", Value());
        twin.Set("hard", Value());
        EXPECT_EQ(AsJson(next), AsJson(twin)) << "the next festival as for a twin who did nothing in the last";
        Restart();
        EnterRoom();
    }
}

} // namespace
} // namespace qb

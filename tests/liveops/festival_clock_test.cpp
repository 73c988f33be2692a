#include <filesystem>

#include "board/field/board_data.hpp"
#include "board/field/gi_master.hpp"
#include "board/field/play_type_master.hpp"
#include "content/resources/balance_master.hpp"
#include "drive/temp_folder.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "engine/core/clock.hpp"
#include "framework/save/data_manager.hpp"
#include "framework/time/runs.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "liveops/events/events_controller.hpp"
#include "liveops/events/events_managers.hpp"
#include "liveops/events/smart_inapp_event_module.hpp"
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

    /// The running festival's board as its record holds it, item by item.
    static Value Board() {
        if (const auto field = GIMaster::Field(); field && PlayTypeMaster::IsEventsType()) field->ValidateSave();
        const auto boards = DataManager::TryGetData<GeneralData>(GeneralData::kName);
        const auto* items = boards && Events().HasData() && HasBegun(Events().CurrentEventStatus())
                                ? boards->eventDatas.Find(std::string(EnumName(Events().CurrentEvent())))
                                : nullptr;
        std::vector<std::string> board;
        if (items) {
            for (const auto& item : *items)
                board.push_back(fmt::format("{} {}", item->key, item->coordinates.ToString()));
        }
        std::ranges::sort(board);
        return Value::List(board.begin(), board.end());
    }
    /// The festivals' offers that count down, each with the end of its window, and what the run bought of them.
    static Value Offers() {
        Value::List offers;
        for (const auto& offer : SmartInappEventModuleController::FestivalOffers()) {
            if (!offer->refTimer) continue;
            offers.emplace_back(fmt::format("{}{} until {}", EnumName(offer->smartIappType), offer->id,
                                            TimeMaster::FormatDateTime(offer->refTimer->EndTime())));
        }
        Value::List bought;
        const auto chain = SmartInappEventModuleController::Instance();
        if (chain && chain->HasData()) {
            for (const auto& [id, yes] : chain->Data().m_PurchasedLots) bought.emplace_back(id);
        }
        return Value::Members{{"windows", std::move(offers)},
                              {"shown", chain && chain->HasData() ? chain->GetSelectedIndex() : -1},
                              {"bought", std::move(bought)}};
    }

    /// The offers that count down, without the ends of their windows.
    static Value OfferKeys(const Value& offers) {
        Value::List keys;
        for (const Value& window : offers["windows"].AsList())
            keys.emplace_back(window.AsText().substr(0, window.AsText().find(' ')));
        return keys;
    }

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
                              {"runs", std::move(runs)},   {"board", Board()},          {"offers", Offers()}};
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
    /// The player's own doing in a festival: a move on its board (an item more), tokens and a level of the track.
    void EnterAgain() {
        if (State()["scene"] != Value("Core")) Go(WalkFrom::Board);
        const auto field = GIMaster::Field();
        field->CreateItem(field->AllItems().front()->Key());
        PlayFestival();
        // The windows of the levels may close with the back key, which leaves the board.
        if (State()["scene"] != Value("Core")) Go(WalkFrom::Board);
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

// Ahead past the end, back inside, into the festival again (an item on its board, tokens, a level bought), ahead again
// and back: at the date ahead the game holds what a twin that went there with the clock holds, and back again the
// festival, its board and its offers are as for a twin that kept the clock and did the same, nothing paid twice.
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
        EnterAgain();
        const Value entered = Standing();
        EXPECT_GT(entered["taken"].AsInteger(), before["taken"].AsInteger());
        MoveClock(7 * kOneDay);
        ToRoom();
        Value ahead = Standing();
        const DateTime aheadAt = Clock::LocalNow();
        EXPECT_EQ(ahead["tokens"].AsInteger(), 0) << "the festival ahead starts empty";
        EXPECT_EQ(ahead["taken"].AsInteger(), 0);
        EXPECT_EQ(AsJson(ahead["board"]), "[]");

        MoveClock(-7 * kOneDay);
        ToRoom();
        Go(WalkFrom::Board);
        const Value walked = Standing();
        const DateTime at = Clock::LocalNow();
        EXPECT_EQ(AsJson(walked), AsJson(entered));
        // The twin ahead comes from the save before the player's return, which paid levels since.
        Value twinAhead = Twin(WalkFrom::Room, aheadAt);
        for (Value* standing : {&ahead, &twinAhead}) {
            standing->Set("soft", Value());
            standing->Set("hard", Value());
        }
        EXPECT_EQ(AsJson(ahead), AsJson(twinAhead));
        Twin(WalkFrom::Board, at);
        EnterAgain();
        EXPECT_EQ(AsJson(walked), AsJson(Standing())) << "as for a twin that kept the clock and did the same";
        Restart();
        EnterRoom();
    }
}

// The clock runs ahead festival after festival until the first begins again, and comes back: the new run's board
// starts afresh, and back inside the first run its board and its offers' windows are as a twin that kept the clock
// has them.
TEST_F(FestivalClockTest, ABoardAndOffersComeBackWithTheirRunWhenTheSameFestivalRanMeanwhile) {
    EnterRoom();
    const EventNumber number = Schedule().front();
    ReachFestival(number);
    EnterAgain();
    KeepSave();
    Go(WalkFrom::Board);
    const Value before = Standing();
    ASSERT_FALSE(before["offers"]["windows"].AsList().empty()) << "the festival's offers count down";
    const DateTime start = Events().RunStart();

    double ahead = 0;
    do {
        MoveClock(5 * kOneDay);
        ahead += 5 * kOneDay;
        ToRoom();
        ASSERT_LT(ahead, 40 * kOneDay) << "the festival never begins again";
    } while (Events().CurrentEvent() != number || Events().RunStart() == start);
    Go(WalkFrom::Board);
    const Value again = Standing();
    EXPECT_EQ(again["tokens"].AsInteger(), 0);
    EXPECT_NE(AsJson(again["board"]), AsJson(before["board"])) << "a new run's board starts afresh";
    EXPECT_NE(AsJson(again["offers"]), AsJson(before["offers"]));

    MoveClock(-ahead);
    ToRoom();
    Go(WalkFrom::Board);
    const Value walked = Standing();
    EXPECT_EQ(AsJson(walked), AsJson(before));
    EXPECT_EQ(AsJson(walked), AsJson(Twin(WalkFrom::Board)));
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
        Value twin = Twin(WalkFrom::Room);
        // Each game arms the next festival's offers as it meets it, a few seconds apart.
        for (Value* standing : {&next, &twin}) {
            standing->Set("soft", Value());
            standing->Set("hard", Value());
            standing->Set("offers", OfferKeys((*standing)["offers"]));
        }
        EXPECT_EQ(AsJson(next), AsJson(twin)) << "the next festival as for a twin who did nothing in the last";
        Restart();
        EnterRoom();
    }
}

} // namespace
} // namespace qb

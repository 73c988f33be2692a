#include "drive/players/bot.hpp"
#include "framework/injection/markers.hpp"
#include "framework/time/renewals.hpp"
#include "safety/visit.hpp"

#include <set>

namespace qb {
namespace {

/// How the game meets each move of the clock: closed in between, losing and regaining the focus after it (the player
/// went to the device's settings), or in front all along (the device slept, or set its own clock).
enum class MoveSeen { AcrossStarts, FocusLost, InFront };

/// Where the clock stands after a move: so far from the right clock, or at a date of its own.
struct Stop {
    double ahead = 0;
    std::optional<DateTime> at;
};

/// The device's clock moved from stop to stop, and right again at the last.
struct ClockWalk {
    std::string name;
    std::vector<Stop> stops;
    MoveSeen seen = MoveSeen::AcrossStarts;
    /// Whether the clock was ahead at some stop, and so may have given a period early.
    bool Ahead() const {
        return std::ranges::any_of(stops, [](const Stop& stop) { return stop.ahead > 0 || stop.at; });
    }
};

constexpr double kDay = 86'400;

std::vector<ClockWalk> ClockWalks() {
    std::vector<ClockWalk> all;
    constexpr std::array kSeen{std::pair{MoveSeen::AcrossStarts, "across starts"},
                               std::pair{MoveSeen::FocusLost, "within a run"},
                               std::pair{MoveSeen::InFront, "in front all along"}};
    for (const auto& [span, seconds] : std::vector<std::pair<const char*, double>>{
             {"an hour", 3'600}, {"a day", kDay}, {"a week", 7 * kDay}, {"a year", 365 * kDay}}) {
        for (const bool back : {true, false}) {
            for (const auto& [seen, how] : kSeen) {
                // In front, the longer spans only repeat what a day shows.
                if (seen == MoveSeen::InFront && seconds > kDay) continue;
                all.push_back(
                    {fmt::format("{} {} then {}, {}", span, back ? "back" : "forward", back ? "forward" : "back", how),
                     {{back ? -seconds : seconds}, {}},
                     seen});
            }
        }
    }
    for (const auto& [date, to] :
         {std::pair{"2038", DateTime::From({2038, 1, 19, 3, 14, 8})}, {"9999", DateTime::From({9999, 12, 31, 12})}}) {
        for (const auto& [seen, how] : kSeen) {
            if (seen != MoveSeen::InFront)
                all.push_back({fmt::format("to {} and back, {}", date, how), {{0, to}, {}}, seen});
        }
    }
    for (const auto& [seen, how] : kSeen) {
        if (seen == MoveSeen::InFront) continue;
        all.push_back({fmt::format("three moves and right again, {}", how), {{7 * kDay}, {}, {365 * kDay}, {}}, seen});
    }
    return all;
}

/// What every grant that renews with time holds, in the board's scene and in the room's, by the grant's class.
using Renewals = std::map<std::string, IRenewsWithTime::Renewal>;

void Note(Renewals& renewals) {
    for (const IRenewsWithTime* grant : IRenewsWithTime::All()) {
        if (auto renewal = grant->CurrentRenewal()) {
            renewals.insert_or_assign(fmt::format("{} in {}", QualifiedName(typeid(*grant)), World::SceneName()),
                                      std::move(*renewal));
        }
    }
}

/// From the board, and back to it: each scene starts at the clock as it is, on the records that the moves left.
Renewals Look(LateVisit& visit) {
    Renewals renewals;
    visit.LookFromTheRoomAndTheBoard([&] { Note(renewals); });
    return renewals;
}

/// The game's own measures of what the player owns; none of them may be lower after the clock is put right.
constexpr std::array kBalances{"soft", "hard", "energy", "xp", "level"};

/// How long after the walk the right clock is looked at again: past the next midnight, noon and periods of a few hours.
constexpr double kLater = kDay + 3'600;

/// The later game that kept the clock: what its grants hold an hour after it, and a day later.
struct Twin {
    DateTime at;
    Renewals now, later;
};

/// Starts the later game on the board, at `at` or an hour after it ended.
std::unique_ptr<LateVisit> Begin(const TempFolder& data, std::optional<DateTime> at = std::nullopt) {
    test::RestoreFiles(data, LateVisit::PlayedFiles());
    auto visit = std::make_unique<LateVisit>(data);
    visit->now = at.value_or(visit->now.AddSeconds(3'600));
    visit->EnterBoard();
    return visit;
}

/// Once for each process: the shares that it runs compare with the same twin.
const Twin& TheTwin() {
    static const Twin twin = [] {
        const TempFolder data;
        auto visit = Begin(data);
        Twin made{Clock::LocalNow(), Look(*visit), {}};
        // Quitting puts the device's clock back to the machine's.
        const DateTime later = Clock::LocalNow().AddSeconds(kLater);
        visit->Quit();
        visit->now = later;
        visit->EnterBoard();
        made.later = Look(*visit);
        visit->Quit();
        return made;
    }();
    return twin;
}

std::string Json(const Value& value) { return WriteJson(value); }

class ClockWalkTest : public testing::TestWithParam<std::size_t> {
protected:
    static constexpr std::size_t kShares = 8;
    ClockWalkTest() { Log::SetPrintedLevel(LogLevel::Exception); }

    static void Walk(const ClockWalk& walk) {
        SCOPED_TRACE(walk.name);
        const Twin& twin = TheTwin();
        const TempFolder data;
        auto game = Begin(data);
        LateVisit& visit = *game;
        const DateTime start = Clock::LocalNow();
        const Value before = visit.Belongings();
        Bot(visit).ReturnToBoard();
        std::vector<Renewals> seen{Look(visit)};
        std::vector<DateTime> furthest{Clock::LocalNow()};
        double ahead = 0;
        for (const Stop& stop : walk.stops) {
            const DateTime right = Clock::LocalNow().AddSeconds(-ahead);
            const DateTime to = stop.at.value_or(right.AddSeconds(stop.ahead));
            ahead = (to - right).TotalSeconds();
            if (walk.seen == MoveSeen::AcrossStarts) {
                visit.Quit();
                visit.now = to;
                visit.EnterBoard();
            } else {
                Clock::SetVirtual(to);
                if (walk.seen == MoveSeen::FocusLost) {
                    visit.Focus(false);
                    visit.Focus(true);
                }
                visit.Play(2);
                Bot(visit).ReturnToBoard();
            }
            seen.push_back(Look(visit));
            furthest.push_back(std::max(furthest.back(), Clock::LocalNow()));
        }
        const double played = (Clock::LocalNow() - start).TotalSeconds();
        const Value after = visit.Belongings();
        // Nothing withheld: a day later on the right clock, the grants are where the twin's are.
        const DateTime day = Clock::LocalNow().AddSeconds(kLater);
        visit.Quit();
        visit.now = day;
        visit.EnterBoard();
        const Renewals later = Look(visit);
        visit.Quit();
        EXPECT_THAT(visit.Unexpected(LogLevel::Exception), testing::IsEmpty());

        ExpectNothingHadTwice(walk, seen, furthest);
        ExpectNothingWithheld(walk, seen, later, twin);
        // Put right, the clock has given back what it took and granted nothing again; a clock that ran ahead may
        // leave what it gave, and must take nothing more.
        for (const char* balance : kBalances) {
            EXPECT_GE(after[balance].AsInteger(), before[balance].AsInteger()) << balance;
        }
        if (walk.Ahead()) return;
        Value::Members expected = before.AsObject(), found = after.AsObject();
        const auto energy = [](Value::Members& members) {
            return std::ranges::find(members, std::string("energy"), &Value::Members::value_type::first);
        };
        // The energy's refill goes on as the visit is played.
        EXPECT_LE(energy(found)->second.AsInteger(), energy(expected)->second.AsInteger() + 1 + played / 120);
        energy(found)->second = energy(expected)->second;
        EXPECT_EQ(WriteJson(Value(std::move(found)), JsonStyle::Indented),
                  WriteJson(Value(std::move(expected)), JsonStyle::Indented));
    }

    // Each grant's period begins no later than the furthest the clock has been, and a period that the player has had
    // is never had again: a look at a period no later than the one before, or at one that an earlier look showed,
    // finds what the look before found. One that keeps a schedule begins, in front, whole periods after the first. A
    // walk that never ran ahead ends in the period that it began in, with the same stock.
    static void ExpectNothingHadTwice(const ClockWalk& walk, const std::vector<Renewals>& seen,
                                      const std::vector<DateTime>& furthest) {
        ASSERT_EQ(seen.size(), walk.stops.size() + 1);
        EXPECT_GE(seen.front().size(), 10U) << "the grants that renew with time are not all listed";
        for (const auto& [grant, first] : seen.front()) {
            SCOPED_TRACE(grant);
            std::vector<const IRenewsWithTime::Renewal*> periods{&first};
            for (std::size_t step = 1; step < seen.size(); ++step) {
                const auto found = seen[step].find(grant);
                ASSERT_NE(found, seen[step].end()) << "gone after the move " << step;
                periods.push_back(&found->second);
            }
            for (std::size_t step = 0; step < periods.size(); ++step) {
                EXPECT_LE(periods[step]->period, furthest[step])
                    << periods[step]->period.ToString() << ": a period begun ahead of the clock at the move " << step;
            }
            for (std::size_t step = 1; step < periods.size(); ++step) {
                const auto& earlier = *periods[step - 1];
                const auto& later = *periods[step];
                const bool hadBefore = std::any_of(periods.begin(), periods.begin() + static_cast<std::ptrdiff_t>(step),
                                                   [&](const auto* shown) { return shown->period == later.period; });
                if (later.period <= earlier.period || hadBefore) {
                    EXPECT_EQ(Json(later.stock), Json(earlier.stock))
                        << later.period.ToString() << " after " << earlier.period.ToString()
                        << ": a period had again after the move " << step;
                }
                if (first.every && walk.seen == MoveSeen::InFront) {
                    const double count = (later.period - first.period).TotalSeconds() / *first.every;
                    EXPECT_NEAR(count, std::round(count), 1.0 / *first.every)
                        << later.period.ToString() << " after " << first.period.ToString()
                        << ": off the schedule after the move " << step;
                }
            }
            if (walk.Ahead()) continue;
            EXPECT_EQ(periods.back()->period.ToString(), first.period.ToString());
            EXPECT_EQ(Json(periods.back()->stock), Json(first.stock));
        }
    }

    // A day after the walk, on the right clock, each grant is in the period that the twin's is in: the clock ahead
    // withheld nothing. A period that the clock ahead gave is not given again: the stock is what it was when the clock
    // was put right.
    static void ExpectNothingWithheld(const ClockWalk& walk, const std::vector<Renewals>& seen, const Renewals& later,
                                      const Twin& twin) {
        for (const auto& [grant, due] : twin.later) {
            SCOPED_TRACE(grant);
            const auto found = later.find(grant);
            ASSERT_NE(found, later.end()) << "gone a day later";
            EXPECT_EQ(found->second.period.ToString(), due.period.ToString()) << "withheld, or ahead, a day later";
            const auto& right = seen.back().at(grant);
            const bool gaveEarly = std::any_of(seen.begin() + 1, seen.end() - 1, [&](const Renewals& look) {
                return look.at(grant).period == found->second.period;
            });
            if (walk.Ahead() && gaveEarly) {
                EXPECT_EQ(Json(found->second.stock), Json(right.stock)) << "given again when its day came for real";
            }
        }
    }
};

/// Where the game stands as the running clock crosses a boundary.
enum class Place { Board, Room, Shop };

/// The boundaries that the grants cross after `from`: the next midnight and noon, and the next end of each period
/// that keeps a schedule of its own.
std::set<DateTime> Boundaries(const Renewals& renewals, DateTime from) {
    const DateTime noon = from.Date() + TimeSpan::FromHours(12);
    std::set<DateTime> all{from.Date().AddDays(1), noon > from ? noon : noon.AddDays(1)};
    for (const auto& [grant, renewal] : renewals) {
        if (!renewal.every || *renewal.every <= 0) continue;
        DateTime next = renewal.period;
        while (next <= from) next = next.AddSeconds(*renewal.every);
        all.insert(next);
    }
    return all;
}

class ClockCrossingTest : public testing::TestWithParam<Place> {
protected:
    ClockCrossingTest() { Log::SetPrintedLevel(LogLevel::Exception); }

    /// The running clock crosses `boundary` with the game in front at the place, then the focus goes and comes back,
    /// then the game starts again; a twin that started after the boundary is where each grant must be.
    static void Cross(Place place, DateTime boundary) {
        SCOPED_TRACE(boundary.ToString());
        const TempFolder data;
        auto game = Begin(data, boundary.AddSeconds(-45));
        LateVisit& visit = *game;
        if (place == Place::Room) {
            visit.Tap("SwitchSceneButton");
            visit.WaitUntil([&] { return visit.CanTap("SwitchSceneButton") && World::SceneName() == "Meta"; },
                            "the room");
        } else if (place == Place::Shop) {
            visit.Tap("ShopButton");
            visit.WaitUntil([&] { return visit.State()["shop"]["open"].AsBool(); }, "the shop");
        }
        std::vector<Renewals> here(3);
        Note(here[0]);
        visit.Play((boundary - Clock::LocalNow()).TotalSeconds() + 5);
        Note(here[1]);
        visit.Focus(false);
        visit.Focus(true);
        visit.Play(2);
        Note(here[2]);
        if (place == Place::Shop && visit.CanTap("ShopWindow/Frame/Close")) visit.Tap("ShopWindow/Frame/Close");
        Bot(visit).ReturnToBoard();
        std::vector<Renewals> looks{Look(visit)};
        const DateTime restart = Clock::LocalNow();
        visit.Quit();
        visit.now = restart;
        visit.EnterBoard();
        looks.push_back(Look(visit));
        const DateTime end = Clock::LocalNow();
        visit.Quit();
        EXPECT_THAT(visit.Unexpected(LogLevel::Exception), testing::IsEmpty());

        const TempFolder twinData;
        auto twinGame = Begin(twinData, end);
        const Renewals twin = Look(*twinGame);
        twinGame->Quit();

        for (const auto& [grant, due] : twin) {
            SCOPED_TRACE(grant);
            std::vector<const IRenewsWithTime::Renewal*> seen;
            for (const auto& renewals : here) {
                if (const auto found = renewals.find(grant); found != renewals.end()) seen.push_back(&found->second);
            }
            for (const auto& renewals : looks) {
                const auto found = renewals.find(grant);
                ASSERT_NE(found, renewals.end());
                seen.push_back(&found->second);
            }
            EXPECT_EQ(seen.back()->period.ToString(), due.period.ToString()) << "not where the twin is";
            // Renewed once: the period before, then the twin's, whose stock nothing but the player changes.
            const auto renewed =
                std::ranges::find_if(seen, [&](const auto* renewal) { return renewal->period == due.period; });
            for (auto step = seen.begin(); step != renewed; ++step) {
                EXPECT_EQ((*step)->period.ToString(), seen.front()->period.ToString()) << "a period of its own";
            }
            for (auto step = renewed; step != seen.end(); ++step) {
                EXPECT_EQ((*step)->period.ToString(), due.period.ToString());
                EXPECT_EQ(Json((*step)->stock), Json((*renewed)->stock))
                    << "renewed again, at the look " << (step - seen.begin());
            }
        }
    }
};

// At each boundary of every grant, in turn, with the game on the board, in the room and over the open shop.
TEST_P(ClockCrossingTest, ARealBoundaryWithTheGameOpenRenewsEachGrantOnce) {
    const Twin& twin = TheTwin();
    for (const DateTime boundary : Boundaries(twin.now, twin.at)) Cross(GetParam(), boundary);
}

std::string PlaceName(const testing::TestParamInfo<Place>& info) {
    constexpr std::array kNames{"OnTheBoard", "InTheRoom", "OverTheShop"};
    return kNames.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Places, ClockCrossingTest, testing::Values(Place::Board, Place::Room, Place::Shop), PlaceName);

// Each row walks the clock of a later game that has all that renews with time in play (the shop's daily listings
// and its ladder of advertisements, the flash sale, the special offer, the daily orders and their swaps, the day's
// gift, the holiday's run, the energy's restores), each found through the list of grants that renew with time, so
// that a new one is walked too; the energy and the board are among the balances and belongings that it compares.
TEST_P(ClockWalkTest, NothingIsHadTwiceAndNothingIsWithheldOnceTheClockIsRight) {
    const auto all = ClockWalks();
    for (std::size_t row = GetParam(); row < all.size(); row += kShares) Walk(all[row]);
}

INSTANTIATE_TEST_SUITE_P(Shares, ClockWalkTest, testing::Range<std::size_t>(0, 8));

} // namespace
} // namespace qb

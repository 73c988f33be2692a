#include "drive/players/bot.hpp"
#include "framework/injection/markers.hpp"
#include "framework/time/renewals.hpp"
#include "safety/visit.hpp"

namespace qb {
namespace {

/// How the game meets each move of the clock: closed in between, losing and regaining the focus after it (the player
/// went to the device's settings), or in front all along (the device slept, or set its own clock).
enum class MoveSeen { AcrossStarts, FocusLost, InFront };

/// The device's clock moved by `span` and then moved right again, `back` first or forward first.
struct ClockWalk {
    std::string name;
    double span = 0;
    bool back = true;
    MoveSeen seen = MoveSeen::AcrossStarts;
};

std::vector<ClockWalk> ClockWalks() {
    std::vector<ClockWalk> all;
    for (const auto& [span, seconds] : std::vector<std::pair<const char*, double>>{
             {"an hour", 3'600}, {"a day", 86'400}, {"a week", 7 * 86'400.0}, {"a year", 365 * 86'400.0}}) {
        for (const bool back : {true, false}) {
            for (const auto& [seen, how] : {std::pair{MoveSeen::AcrossStarts, "across starts"},
                                            {MoveSeen::FocusLost, "within a run"},
                                            {MoveSeen::InFront, "in front all along"}}) {
                // In front, the longer spans only repeat what a day shows.
                if (seen == MoveSeen::InFront && seconds > 86'400) continue;
                all.push_back(
                    {fmt::format("{} {} then {}, {}", span, back ? "back" : "forward", back ? "forward" : "back", how),
                     seconds, back, seen});
            }
        }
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
    // The room may open a window of its own at once, such as the day's gift; the way back closes it.
    const std::string board = World::SceneName();
    visit.Tap("SwitchSceneButton");
    visit.WaitUntil(
        [&] {
            return World::SceneName() != board &&
                   (visit.CanTap("SwitchSceneButton") || !visit.State()["window"].IsNull());
        },
        "the room");
    visit.Play(1);
    Note(renewals);
    Bot(visit).ReturnToBoard();
    visit.Play(1);
    Note(renewals);
    return renewals;
}

/// The game's own measures of what the player owns; none of them may be lower after the clock is put right.
constexpr std::array kBalances{"soft", "hard", "energy", "xp", "level"};

class ClockWalkTest : public testing::TestWithParam<std::size_t> {
protected:
    static constexpr std::size_t kShares = 8;
    ClockWalkTest() { Log::SetPrintedLevel(LogLevel::Exception); }

    static void Walk(const ClockWalk& walk) {
        SCOPED_TRACE(walk.name);
        const TempFolder data;
        test::RestoreFiles(data, LateVisit::PlayedFiles());
        LateVisit visit(data);
        visit.now = visit.now.AddSeconds(3600);
        visit.EnterBoard();
        const DateTime start = Clock::LocalNow();
        const Value before = visit.Belongings();
        Bot(visit).ReturnToBoard();
        std::vector<Renewals> seen{Look(visit)};
        std::vector<DateTime> furthest{Clock::LocalNow()};
        for (const double move : {walk.back ? -walk.span : walk.span, walk.back ? walk.span : -walk.span}) {
            if (walk.seen == MoveSeen::AcrossStarts) {
                visit.Quit();
                visit.now = visit.now.AddSeconds(move);
                visit.EnterBoard();
            } else {
                Clock::SetVirtual(Clock::LocalNow().AddSeconds(move));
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
        visit.Quit();
        EXPECT_THAT(visit.Unexpected(LogLevel::Exception), testing::IsEmpty());

        ExpectNothingHadTwice(walk, seen, furthest);
        // Put right, the clock has given back what it took and granted nothing again; a clock that ran ahead may
        // leave what it gave, and must take nothing more.
        for (const char* balance : kBalances) {
            EXPECT_GE(after[balance].AsInteger(), before[balance].AsInteger()) << balance;
        }
        if (!walk.back) return;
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

    // Each grant's period never goes back, and begins no later than the furthest the clock has been; what the player
    // has of a period changes only with the period, and one that keeps a schedule begins, in front, whole periods
    // after the first. A walk back and forward again ends in the period that it began in, with the same stock; one
    // forward and back again ends in the period that the clock ahead gave.
    static void ExpectNothingHadTwice(const ClockWalk& walk, const std::vector<Renewals>& seen,
                                      const std::vector<DateTime>& furthest) {
        ASSERT_EQ(seen.size(), 3U);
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
                EXPECT_GE(later.period, earlier.period)
                    << later.period.ToString() << " after " << earlier.period.ToString()
                    << ": a period had again after the move " << step;
                if (later.period == earlier.period) {
                    EXPECT_EQ(WriteJson(later.stock), WriteJson(earlier.stock)) << "renewed after the move " << step;
                }
                if (first.every && walk.seen == MoveSeen::InFront) {
                    const double periods = (later.period - first.period).TotalSeconds() / *first.every;
                    EXPECT_NEAR(periods, std::round(periods), 1.0 / *first.every)
                        << later.period.ToString() << " after " << first.period.ToString()
                        << ": off the schedule after the move " << step;
                }
            }
            const auto& end = *periods.back();
            const auto& expected = walk.back ? first : *periods[1];
            EXPECT_EQ(end.period.ToString(), expected.period.ToString());
            EXPECT_EQ(WriteJson(end.stock), WriteJson(expected.stock));
        }
    }
};

// Each row walks the clock of a later game that has all that renews with time in play (the shop's daily listings
// and its ladder of advertisements, the flash sale, the special offer, the daily orders and their swaps, the day's
// gift, the holiday's run, the energy's restores), each found through the list of grants that renew with time, so
// that a new one is walked too; the energy and the board are among the balances and belongings that it compares.
TEST_P(ClockWalkTest, NothingIsHadTwiceAndPuttingTheClockRightTakesNothingMore) {
    const auto all = ClockWalks();
    for (std::size_t row = GetParam(); row < all.size(); row += kShares) Walk(all[row]);
}

INSTANTIATE_TEST_SUITE_P(Shares, ClockWalkTest, testing::Range<std::size_t>(0, 8));

} // namespace
} // namespace qb

// `visits DAYS`: the bot as a player who comes back once a day, at a different hour each time, for a few orders and the
// day's gifts, while every grant and run of the calendar is counted against it: each holiday run is also played, and
// pays every milestone that its orders reach. It fails with the days that broke the count, and answers what it
// counted.

#include "drive/command.hpp"
#include "drive/players/bot.hpp"
#include "engine/core/clock.hpp"
#include "framework/time/renewals.hpp"
#include "liveops/events/events_controller.hpp"
#include "liveops/holidays/holiday_schedule.hpp"
#include "liveops/holidays/holidays_controller.hpp"

namespace qb {
namespace {

/// The hours of the visits, in turn: mornings, noons and nights, so that the day's periods are met from both sides.
constexpr std::array kHours{9, 14, 20, 11, 23, 7, 16, 12, 18, 10};
constexpr int kOrdersPerVisit = 3;
/// The gift of the day is there from noon to the next noon.
constexpr double kGiftHour = 12;
/// Long enough for a day's gift to be shown arriving.
constexpr double kArrivalSeconds = 2;

/// A festival is under way, gives its results, and waits a day; the next one begins at the first visit after that.
double FestivalCycleSeconds() {
    return EventsController::EventProgressDuration() + EventsController::EventCompleteDuration() +
           EventsController::EventWaitDuration();
}

class Calendar {
public:
    explicit Calendar(Driver& game) : m_Game(game), m_Bot(game) {}

    Value::Members Play(int days) {
        const DateTime first = m_Game.now;
        for (int day = 0; day < days; ++day) {
            m_Game.Quit();
            const int hour = kHours[static_cast<std::size_t>(day) % kHours.size()];
            m_Game.now = first.Date().AddDays(day) + TimeSpan::FromHours(hour);
            m_Day = m_Game.now.ToString();
            // As far as the board, which passes through the room, where the day's runs and gifts begin.
            ArriveInTheRoom();
            // What the last visit left and this one brought, told by the room.
            CountGift();
            Look();
            m_Bot.Visit(kOrdersPerVisit);
        }
        m_Game.Quit();
        Value::List holidays;
        std::map<std::string, int> perHoliday;
        for (const auto& [key, run] : m_Holidays) {
            ++perHoliday[run.name];
            // Each run is played, and pays every milestone that its orders reach.
            m_Day = key.second.ToString();
            if (run.delivered == 0) Fault("{} was never played", run.name);
            if (run.taken < run.reached) {
                Fault("{} paid {} of the {} milestones that its {} orders reached", run.name, run.taken, run.reached,
                      run.delivered);
            }
            holidays.push_back(Value::Members{{"name", run.name},
                                              {"start", key.second.ToString()},
                                              {"delivered", run.delivered},
                                              {"milestones", run.taken}});
        }
        for (const char* holiday : {"halloween", "xmas"}) {
            if (perHoliday[holiday] < 2) Fault("{} ran {} times, not twice", holiday, perHoliday[holiday]);
        }
        if (!m_Faults.empty()) {
            throw Error(
                "{} faults, the first: {}", m_Faults.size(),
                fmt::join(m_Faults.begin(), m_Faults.begin() + std::min<std::size_t>(m_Faults.size(), 12), "; "));
        }
        return {{"days", days},
                {"gifts", m_GiftsTaken},
                {"deals", static_cast<int>(m_Deals.size())},
                {"festivals", static_cast<int>(m_Festivals.size())},
                {"holidays", std::move(holidays)}};
    }

private:
    struct HolidayRun {
        std::string name;
        /// The orders delivered, the milestones paid and those that the orders reach, at the last look.
        int delivered = 0, taken = 0, reached = 0;
    };

    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... arguments) {
        m_Faults.push_back(fmt::format("on {}: {}", m_Day, fmt::format(format, std::forward<Args>(arguments)...)));
    }

    /// The gift of the day's record, as its grant tells it: its day in the week, and the week.
    static std::optional<std::string> GiftRecord() {
        for (const IRenewsWithTime* grant : IRenewsWithTime::All()) {
            const auto renewal = grant->CurrentRenewal();
            if (renewal && QualifiedName(typeid(*grant)).find("DailyBonus") != std::string::npos) {
                return renewal->period.ToString() + WriteJson(renewal->stock);
            }
        }
        return std::nullopt;
    }

    /// From the start to the room, where the gift, the holiday's orders and its milestones are told.
    void ArriveInTheRoom() {
        m_Game.Start();
        m_Game.WaitUntil([&] { return m_Game.CanTap("PlayButton"); }, "the play button");
        m_Game.Tap("PlayButton");
        m_Game.WaitUntil([&] { return m_Game.State()["scene"] == Value("Meta"); }, "the room");
        m_Game.Play(kArrivalSeconds);
    }

    void Look() {
        const Value state = m_Game.State();
        LookAtDeals();
        LookAtFestival(state);
        LookAtHoliday(state);
        m_IsGiftUnlocked = m_IsGiftUnlocked || state["bonus"]["unlocked"] == Value(true);
    }

    // Each day brings the shop's daily deals of its own, once.
    void LookAtDeals() {
        for (const IRenewsWithTime* grant : IRenewsWithTime::All()) {
            const std::string name = QualifiedName(typeid(*grant));
            const auto renewal = grant->CurrentRenewal();
            if (!renewal || name.find("ShopDaily") == std::string::npos) continue;
            if (renewal->period.Date() != Clock::LocalNow().Date()) {
                Fault("the daily deals are of {}", renewal->period.ToString());
            }
            m_Deals.insert(renewal->period.Date());
        }
    }

    // One gift a day from noon: a visit in a gift's day that has not had it is given it as it arrives, and only that
    // one, as the gift's record tells from one arrival to the next.
    void CountGift() {
        const std::optional<std::string> record = GiftRecord();
        const bool given = m_GiftRecord && record && *record != *m_GiftRecord;
        if (m_IsGiftUnlocked && m_GiftRecord) {
            const DateTime giftDay = (Clock::LocalNow() - TimeSpan::FromHours(kGiftHour)).Date();
            const bool isDue = m_LastGiftDay != giftDay;
            if (given != isDue)
                Fault("the gift of the day was {}given where it was {}due", given ? "" : "not ", isDue ? "" : "not ");
            if (given) m_LastGiftDay = giftDay;
            m_GiftsTaken += given;
        }
        if (record) m_GiftRecord = record;
    }

    // A festival follows the last one within a cycle, starts with no tokens and no level taken, and runs once.
    void LookAtFestival(const Value& state) {
        const Value& event = state["event"];
        const DateTime now = Clock::LocalNow();
        if (event.IsNull() || event["status"].AsText() != "inProgress") {
            if (m_LastFestival && now > m_LastFestival->AddSeconds(FestivalCycleSeconds()).AddDays(1)) {
                Fault("no festival since the one of {}", m_LastFestival->ToString());
            }
            return;
        }
        const DateTime start = now.AddSeconds(event["seconds_left"].AsInteger() -
                                              static_cast<double>(EventsController::EventProgressDuration()));
        // To the minute, which the countdown's rounding keeps.
        const DateTime key = DateTime::FromTicks(start.Ticks() - start.Ticks() % (60 * TimeSpan::kTicksPerSecond));
        const int taken = state["pass"].IsNull() ? 0 : static_cast<int>(state["pass"]["taken"].AsInteger());
        const auto [known, isNew] = m_Festivals.try_emplace(key, taken);
        if (isNew) {
            if (m_LastFestival && key < *m_LastFestival) Fault("the festival of {} came again", key.ToString());
            if (event["tokens"].AsInteger() != 0 || taken != 0) {
                Fault("the festival of {} begins with {} tokens and {} levels taken", key.ToString(),
                      event["tokens"].AsInteger(), taken);
            }
            m_LastFestival = key;
        } else if (taken < known->second) {
            Fault("the festival of {} lost levels: {} after {}", key.ToString(), taken, known->second);
        }
        known->second = std::max(known->second, taken);
    }

    // While the calendar holds a holiday, the game holds it too, and its run comes once: at its first look it has
    // nothing delivered and no milestone taken.
    void LookAtHoliday(const Value& state) {
        const HolidayRun* previous = std::exchange(m_Holiday, nullptr);
        const auto scheduled = HolidaySchedule::Current();
        if (HolidaySchedule::GetStatus(scheduled, Clock::LocalNow()) != HolidayStatus::InProgress ||
            !HolidaysController::CanBeShowHoliday()) {
            return;
        }
        const std::string name(EnumName(scheduled.holiday));
        const Value& holiday = state["holiday"];
        if (holiday.IsNull() || holiday["name"].AsText() != name || holiday["status"].AsText() != "InProgress") {
            return Fault("the calendar has {} but the game {}", name, WriteJson(holiday));
        }
        const auto [run, isNew] = m_Holidays.try_emplace({name, scheduled.start}, HolidayRun{name});
        m_Holiday = &run->second;
        const auto [delivered, taken] = Progress(holiday);
        if (isNew && (delivered != 0 || taken != 0)) {
            Fault("{} of {} begins with {} delivered and {} milestones taken", name, scheduled.start.ToString(),
                  delivered, taken);
        }
        if (!isNew && previous != m_Holiday) Fault("{} of {} came again", name, scheduled.start.ToString());
        Note(holiday);
    }

    void Note(const Value& holiday) {
        const auto [delivered, taken] = Progress(holiday);
        if (!holiday["milestones"].IsList()) return;
        int reached = 0;
        for (const Value& milestone : holiday["milestones"].AsList()) {
            reached += milestone["orders"].AsInteger() <= delivered;
            if (milestone["taken"] == Value(true) && milestone["orders"].AsInteger() > delivered) {
                Fault("a milestone of {} orders taken at {} delivered", milestone["orders"].AsInteger(), delivered);
            }
        }
        m_Holiday->reached = reached;
        if (delivered < m_Holiday->delivered || taken < m_Holiday->taken) {
            Fault("{} lost its orders or milestones: {} and {} after {} and {}", m_Holiday->name, delivered, taken,
                  m_Holiday->delivered, m_Holiday->taken);
        }
        m_Holiday->delivered = delivered;
        m_Holiday->taken = taken;
    }

    static std::pair<int, int> Progress(const Value& holiday) {
        const int delivered = holiday["delivered"].IsNull() ? 0 : static_cast<int>(holiday["delivered"].AsInteger());
        int taken = 0;
        if (holiday["milestones"].IsList()) {
            for (const Value& milestone : holiday["milestones"].AsList()) taken += milestone["taken"] == Value(true);
        }
        return {delivered, taken};
    }

    Driver& m_Game;
    Bot m_Bot;
    std::string m_Day;
    std::vector<std::string> m_Faults;
    bool m_IsGiftUnlocked = false;
    std::optional<DateTime> m_LastGiftDay;
    std::optional<std::string> m_GiftRecord;
    int m_GiftsTaken = 0;
    std::set<DateTime> m_Deals;
    std::map<DateTime, int> m_Festivals;
    std::optional<DateTime> m_LastFestival;
    std::map<std::pair<std::string, DateTime>, HolidayRun> m_Holidays;
    HolidayRun* m_Holiday = nullptr;
};

const Command kVisits("visits",
                      [](Driver& game, Arguments& arguments) { return Calendar(game).Play(arguments.Integer()); });

} // namespace
} // namespace qb

/*
 * Plays the game with weighted random actions and checks after each one that the board is
 * consistent. Act draws an action, which works through the driver on pixels, focus, clock or
 * process, or hands one step to the bot. At longer intervals the bot leads back to the board,
 * where the slower checks look at the items' places, the producers and the log. All choices come
 * from one random stream seeded by the driver, so the number and order of draws decide the run.
 */
#include "drive/players/monkey.hpp"

#include "board/field/gi_master.hpp"
#include "board/field/play_type_master.hpp"
#include "board/merge/merge_controller.hpp"
#include "board/model/gi_config_provider.hpp"
#include "drive/board_hand.hpp"
#include "economy/inventory/inventory_controller.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/tap_targets.hpp"
#include "framework/time/renewals.hpp"
#include "framework/time/runs.hpp"
#include "liveops/events/events_controller.hpp"
#include "liveops/holidays/holiday_schedule.hpp"
#include "mechanics/pocket/pocket_controller.hpp"
#include "meta/orders/tasks_controller.hpp"

namespace qb {
namespace {

// The bot's return to the board and the checks that need it come this often, and after the last
// action.
constexpr int kActionsPerEscape = 250;
constexpr float kMonthSeconds = 30 * 86'400;

// An empty list when there is no board, so callers need no check of their own.
GameItemList Items() { return GIMaster::Field() ? GIMaster::Field()->AllItems() : GameItemList{}; }

/// The grid, the count and the saved list must tell of the same items in the same cells.
void CheckBoard() {
    const auto field = GIMaster::Field();
    // A board that is still starting has no items yet.
    if (!field || (field->ItemsCount() == 0 && Items().empty())) return;
    const GameItemList items = field->AllItems();
    const GIDataList& saved = field->ItemsDataList();
    if (std::cmp_not_equal(items.size(), field->ItemsCount()) || items.size() != saved.size()) {
        throw Error("the grid has {} items, the count is {} and {} are saved", items.size(), field->ItemsCount(),
                    saved.size());
    }
    // The sizes are equal by now, so finding each item's data exactly once pairs the two lists
    // completely; a count of 0 is a lost save and 2 a doubled one.
    for (const Ref<GameItem>& item : items) {
        if (GIMaster::GetItemAt(item->Coordinates()) != item || std::ranges::count(saved, item->Data()) != 1) {
            throw Error("{} at {} is not where the grid or the save has it", item->Key(),
                        item->Coordinates().ToString());
        }
    }
}

/// Once the hand is off the board and the flights are over, every item must be seen in its cell.
void CheckItemsAreHome() {
    // Two pixels of difference are allowed, and more while the item still moves or appears. An
    // item still being dragged fails at any distance, for no finger is down here.
    for (const Ref<GameItem>& item : Items()) {
        const float offset = glm::distance(Driver::PixelOf(item->Position()), BoardHand::PixelOf(item->Coordinates()));
        if (item->IsDraging() || (offset > 2 && !item->IsAnimatingMotion() && !item->IsAppearing())) {
            throw Error("{} was left {} pixels from {}", item->Key(), offset, item->Coordinates().ToString());
        }
    }
}

// The producer must refill, or it could run dry, and only the first entry of its spawn pool is
// compared. A locked item does not count, whatever it would make.
bool Makes(const GIData& item, const std::string& chain) {
    const GIConfigPtr config = GIConfigProvider::RequireConfig(item.key);
    const auto refillsWithChain = [&](const auto& producer) {
        return producer && producer->restoreAmount > 0 && !producer->spawnPool.empty() &&
               producer->spawnPool.front().value->key.collection == chain;
    };
    return !item.HasModule(GIModuleType::Locked) && (refillsWithChain(config->GetModule<ModuleConfigs::ClickSpawn>()) ||
                                                     refillsWithChain(config->GetModule<ModuleConfigs::AutoSpawn>()));
}

/// Whatever has been sold, stored or cut short by a kill, the player can still make what the orders ask for. An
/// event's board has producers of its own, and the story's orders wait for the story's board.
void CheckWinnable() {
    if (!PlayTypeMaster::IsStoryType()) return;
    // A copy, so that adding the pocket's and the inventory's items leaves the field's own list as
    // it is.
    GIDataList owned = GIMaster::Field()->ItemsDataList();
    std::ranges::copy(PocketController::Instance()->GetQueue(PlayType::story), std::back_inserter(owned));
    for (const auto& stored : InventoryController::Instance()->Data().StoredItems) owned.push_back(stored.Item);
    for (const GIKey& wanted : TasksController::Instance()->ActiveTasksRewqardKey()) {
        if (std::ranges::none_of(owned, [&](const auto& item) { return Makes(*item, wanted.collection); })) {
            throw Error("nothing is left that makes {}", wanted);
        }
    }
}

} // namespace

// With 600 actions the full checks run after 250, 500 and 600. An error is thrown on with the
// number of the action by which it showed; what the log holds may come from an earlier action, as
// it is read only at the full checks.
void Monkey::Play(int actions) {
    for (int action = 1; action <= actions; ++action) {
        try {
            Act();
            m_Game.State();
            // Half of the time no frame passes, so the next action meets the game before it has
            // dealt with this one.
            m_Game.Frames(OneIn(2) ? 0 : m_Chance.Range(1, 12));
            // An action such as Back can ask the game to quit; it is started again so that the run
            // goes on.
            if (World::IsQuitRequested()) m_Game.Restart();
            CheckBoard();
            if (action % kActionsPerEscape != 0 && action != actions) continue;
            // The bot must leave any window or other scene first, and two seconds let flights end,
            // or the check for items at home would blame items still on their way.
            m_Bot.ReturnToBoard();
            m_Game.Skip(2);
            CheckItemsAreHome();
            CheckWinnable();
            CheckLog();
        } catch (const std::exception& error) {
            throw Error("by action {}: {}", action, error.what());
        }
    }
}

// The weights are shares of their sum, 944 by default and 1286 with the clock favoured, so a
// change to one shifts the odds of all the others.
void Monkey::Act() {
    struct Action {
        const char* name;
        void (Monkey::*run)();
        int weight;
    };
    const Action kActions[]{
        {"tap", &Monkey::TapAnywhere, 60},
        {"tap a button", &Monkey::TapButton, 170},
        {"tap an item", &Monkey::TapItem, 150},
        {"double tap", &Monkey::DoubleTap, 130},
        {"drag an item", &Monkey::DragItem, 150},
        {"drag", &Monkey::DragAnywhere, 30},
        {"interrupt a drag", &Monkey::InterruptDrag, 30},
        {"back", &Monkey::Back, 8},
        {"wait", &Monkey::Wait, 50},
        {"focus", &Monkey::ChangeFocus, 15},
        {"jump the clock", &Monkey::JumpClock, 10},
        {"move the clock and put it right", &Monkey::MoveClockRight, m_ClockWeight},
        {"restart", &Monkey::Restart, 3},
        {"play sensibly", &Monkey::PlaySensibly, 130},
    };
    int total = 0;
    for (const Action& action : kActions) total += action.weight;
    int lot = m_Chance.Range(0, total);
    // Takes each weight off the lot until it falls below zero: 70 less 60 leaves 10, less 170 is
    // negative, so "tap a button" is chosen. The lot starts below the total, so the search finds
    // an action.
    const Action& chosen =
        *std::ranges::find_if(kActions, [&](const Action& each) { return (lot -= each.weight) < 0; });
    Log::Info("Monkey: {}", chosen.name);
    (this->*chosen.run)();
}

void Monkey::TapAnywhere() { m_Game.Tap(AnyPixel()); }

void Monkey::TapButton() { m_Game.Tap(AnyButton()); }

void Monkey::TapItem() { m_Game.Tap(AnyItem()); }

// Both taps go to the pixel chosen once, even if the first one moves or removes what was there.
void Monkey::DoubleTap() {
    const Vec2 pixel = OneIn(2) ? AnyButton() : AnyItem();
    m_Game.Tap(pixel);
    m_Game.Tap(pixel);
}

// Half of the drops are on something that takes the item, which chance alone would seldom find.
void Monkey::DragItem() {
    GameItemList targets = Items();
    if (targets.empty()) return DragAnywhere();
    const Ref<GameItem> item = AnyOf(targets);
    std::erase_if(targets, [&](const Ref<GameItem>& target) {
        return target == item || !MergeController::Instance()->CanBeMerged(target, item);
    });
    const Vec2 from = BoardHand::PixelOf(item->Coordinates());
    if (!targets.empty() && OneIn(2)) return m_Game.Drag(from, BoardHand::PixelOf(AnyOf(targets)->Coordinates()));
    // Otherwise a quarter of the drops go to a button, and the rest are shared evenly between
    // items and any pixel.
    m_Game.Drag(from, OneIn(4) ? AnyButton() : OneIn(2) ? AnyItem() : AnyPixel());
}

void Monkey::DragAnywhere() {
    // Drawn in a statement of its own, as the order in which arguments are evaluated is not fixed
    // and a seed must give the same drag everywhere.
    const Vec2 from = AnyPixel();
    m_Game.Drag(from, AnyPixel());
}

// The finger is released at the end even if the game was restarted meanwhile, so no press is left
// over for the next action.
void Monkey::InterruptDrag() {
    m_Game.Press(AnyItem());
    m_Game.Move(AnyPixel());
    m_Game.Move(AnyItem());
    (this->*AnyOf(std::array{&Monkey::Wait, &Monkey::ChangeFocus, &Monkey::JumpClock}))();
    if (OneIn(10)) Back();
    if (OneIn(30)) Restart();
    m_Game.Release();
}

void Monkey::Back() { m_Game.Back(); }

// One wait in ten lasts 70 seconds; the others take up to about three.
void Monkey::Wait() { m_Game.Skip(OneIn(10) ? 70 : m_Chance.Range(0.2f, 3.0f)); }

void Monkey::ChangeFocus() {
    m_Game.Focus(false);
    if (OneIn(2)) JumpClock();
    m_Game.Focus(true);
}

// The clock stays where it was put, one time in three in the past, and later actions go on from
// there.
void Monkey::JumpClock() {
    const double seconds = AnySeconds();
    Clock::SetVirtual(Clock::LocalNow().AddSeconds(OneIn(3) ? -seconds : seconds));
}

void Monkey::MoveClockRight() {
    (this->*AnyOf(std::array{&Monkey::CrossBoundary, &Monkey::AheadThenBack, &Monkey::ThreeInARow}))();
}

void Monkey::CrossBoundary() {
    const std::vector<DateTime> boundaries = Boundaries();
    const DateTime boundary = AnyOf(boundaries);
    Log::Info("Monkey: across {} in front", boundary.ToString());
    // The boundary may or may not be crossed: 3 seconds before it with 12 played end 9 past it,
    // while 8 before with 5 played stop short.
    Clock::SetVirtual(boundary.AddSeconds(-m_Chance.Range(1.0f, 10.0f)));
    m_Game.Skip(m_Chance.Range(2.0f, 20.0f));
    if (OneIn(2)) {
        m_Game.Focus(false);
        m_Game.Focus(true);
    }
    if (OneIn(3)) m_Game.Restart();
}

void Monkey::AheadThenBack() {
    // The first date is one second past the last that a signed 32-bit count of seconds since 1970
    // can hold.
    static const std::array kFar{DateTime::From({2038, 1, 19, 3, 14, 8}), DateTime::From({9999, 12, 31, 23, 59, 0})};
    TimeSpan off;
    const double seconds = OneIn(2) ? AnyOf(std::array{3'600.0, 86'400.0, 7 * 86'400.0, 365 * 86'400.0}) : AnySeconds();
    const DateTime to = OneIn(6) ? AnyOf(kFar) : Clock::LocalNow().AddSeconds(OneIn(2) ? seconds : -seconds);
    Log::Info("Monkey: to {} and back", to.ToString());
    SetClock(off, to);
    if (OneIn(2)) PlaySensibly();
    // Taking off only the shift keeps the time played meanwhile: an hour ahead and 40 seconds of
    // play come back to 40 seconds after the start.
    SetClock(off, Clock::LocalNow() - off);
}

void Monkey::ThreeInARow() {
    TimeSpan off;
    // Worked out anew at each call, since the boundaries depend on the clock and on the runs known
    // at that moment.
    const auto pastTheEnd = [&] { return std::ranges::max(Boundaries()).AddSeconds(m_Chance.Range(1.0f, 86'400.0f)); };
    Log::Info("Monkey: ahead past the end, back, into the run and ahead again");
    SetClock(off, pastTheEnd());
    SetClock(off, Clock::LocalNow() - off);
    for (int step = 0; step < 5; ++step) PlaySensibly();
    SetClock(off, pastTheEnd());
    SetClock(off, Clock::LocalNow() - off);
}

void Monkey::SetClock(TimeSpan& off, DateTime to) {
    // The right time must be worked out with the old shift before the clock is set. From 10:00 to
    // 11:00 the shift becomes one hour; at 11:05 a move to 10:05 finds 10:05 right, and the shift
    // is zero again.
    const DateTime right = Clock::LocalNow() - off;
    Clock::SetVirtual(to);
    off = to - right;
    const bool looksAway = OneIn(2);
    if (looksAway) m_Game.Focus(false);
    m_Game.Frames(m_Chance.Range(1, 30));
    if (looksAway) m_Game.Focus(true);
    if (OneIn(4)) m_Game.Restart();
    m_Game.Frames(m_Chance.Range(1, 30));
}

std::vector<DateTime> Monkey::Boundaries() const {
    const DateTime now = Clock::LocalNow();
    // Noon is today's before 12 and tomorrow's after it, 36 hours from this midnight.
    std::vector<DateTime> all{now.Date().AddDays(1), now.Date().AddSeconds(now.Split().hour < 12 ? 43'200 : 129'600)};
    for (const IRunsInTime* listed : IRunsInTime::All()) {
        if (const auto run = listed->CurrentRun()) all.insert(all.end(), {run->start, run->end});
    }
    for (const IRenewsWithTime* grant : IRenewsWithTime::All()) {
        const auto renewal = grant->CurrentRenewal();
        if (renewal && renewal->every) all.push_back(renewal->period.AddSeconds(*renewal->every));
    }
    if (const auto holiday = HolidaySchedule::NextChange()) all.push_back(*holiday);
    if (const auto events = EventsController::Instance(); events && events->HasData() && events->GetTimer()) {
        all.push_back(events->GetTimer()->EndTime());
    }
    // Runs and renewals may tell of dates already past, which the clock could not cross going
    // forward.
    std::erase_if(all, [&](DateTime date) { return date <= now; });
    // Callers pick from the list or take its latest date, so it must never be empty.
    if (all.empty()) all.push_back(now.AddSeconds(60));
    return all;
}

// One time in three the process is killed first, and one in four it comes back with the clock
// earlier than before.
void Monkey::Restart() {
    if (OneIn(3)) m_Game.Kill();
    const double seconds = AnySeconds();
    m_Game.Restart(OneIn(4) ? -seconds : seconds);
}

void Monkey::PlaySensibly() { m_Bot.Step(); }

Vec2 Monkey::AnyPixel() {
    const float x = m_Chance.Value();
    return Screen::Size() * Vec2(x, m_Chance.Value());
}

Vec2 Monkey::AnyButton() {
    const std::vector<TapTarget> targets = ReachableTapTargets();
    if (targets.empty()) return AnyPixel();
    const TapTarget target = AnyOf(targets);
    Log::Info("Monkey: at {}", target.node->Path());
    return Driver::PixelOf(Screen::ToWorld(target.point));
}

Vec2 Monkey::AnyItem() {
    const GameItemList items = Items();
    return items.empty() ? AnyPixel() : BoardHand::PixelOf(AnyOf(items)->Coordinates());
}

// The exponent is what is drawn evenly: 0 gives one second, 0.5 about 1,610 and 1 the whole month,
// so short jumps are as common as long ones.
double Monkey::AnySeconds() { return std::pow(kMonthSeconds, m_Chance.Value()); }

void Monkey::CheckLog() const {
    // Exceptions are looked at before errors, and the first message found ends the run.
    for (const LogLevel level : {LogLevel::Exception, LogLevel::Error}) {
        const std::vector<std::string> messages = m_Game.Unexpected(level);
        if (!messages.empty()) throw Error("the game logged \"{}\"", messages.front());
    }
}

} // namespace qb

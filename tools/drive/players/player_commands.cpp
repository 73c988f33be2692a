/*
 * Makes the bot and the monkey available as commands and turns what the bot reports into the
 * answer. Both bot commands share PlayStory and differ in one flag, which is set before play
 * begins. The monkey answers nothing of its own: it finishes or throws.
 */
#include "drive/command.hpp"
#include "drive/players/monkey.hpp"

namespace qb {
namespace {

// To one decimal: 12.34 becomes 123.4, then 123, then 12.3.
double Rounded(double number) { return std::round(number * 10) / 10; }

// The kinds of item met and the features met go into one list, the kinds first.
Value Describe(const Bot::Room& room) {
    Value::List met;
    for (const GIModuleType kind : room.met) met.emplace_back(EnumName(kind));
    met.insert(met.end(), room.features.begin(), room.features.end());
    return Value::Members{{"orders", room.orders},
                          {"dailies", room.dailies},
                          {"taps", room.gestures},
                          {"visits", room.visits},
                          {"minutes", Rounded(room.playSeconds / 60)},
                          {"idle_minutes", Rounded(room.idleSeconds / 60)},
                          {"first_order_seconds", Rounded(room.firstOrderSeconds)},
                          {"days", Rounded(room.days)},
                          {"level", room.level},
                          {"gifts", room.gifts},
                          {"met", std::move(met)}};
}

Value::Members PlayStory(Driver& game, Arguments& arguments, bool isWrecker) {
    Bot bot(game);
    bot.isWrecker = isWrecker;
    Value::List rooms;
    // Kept before the number is read, since reading it uses up the argument. With a number the
    // answer holds the rooms alone; the holiday and the unheard sounds are told for the whole
    // story only.
    const bool isWhole = arguments.IsEmpty();
    for (const Bot::Room& room : isWhole ? bot.Play() : bot.Play(arguments.Integer())) rooms.push_back(Describe(room));
    if (!isWhole) return {{"rooms", std::move(rooms)}};
    // Stays null when the bot has no holiday to tell of.
    Value holiday;
    if (const auto& play = bot.Holiday()) {
        holiday =
            Value::Members{{"name", play->name},
                           {"orders", play->orders},
                           {"delivered", play->delivered},
                           {"last_order_days", play->lastOrderDays ? Value(Rounded(*play->lastOrderDays)) : Value()}};
    }
    // The whole story should let the player hear every sound, so that a sound that is never called shows.
    Value::List unheard;
    for (const Bot::Unheard& sound : bot.UnheardSounds()) {
        unheard.push_back(Value::Members{{"sound", sound.name}, {"why", sound.why}});
    }
    return {{"rooms", std::move(rooms)}, {"holiday", std::move(holiday)}, {"unheard", std::move(unheard)}};
}

const Command kBot("bot", [](Driver& game, Arguments& arguments) { return PlayStory(game, arguments, false); });

const Command kWrecker("wrecker", [](Driver& game, Arguments& arguments) { return PlayStory(game, arguments, true); });

// `monkey ACTIONS clock` moves the clock far more often.
const Command kMonkey("monkey", [](Driver& game, Arguments& arguments) {
    // The number of actions comes first, and anything after it must be exactly "clock"; another
    // word throws before any action is played.
    Monkey monkey(game);
    const int actions = arguments.Integer();
    if (!arguments.IsEmpty()) {
        if (const std::string focus = arguments.Rest(); focus != "clock")
            throw Error("monkey favours only the clock, not {}", focus);
        monkey.FavourTheClock();
    }
    monkey.Play(actions);
});

} // namespace
} // namespace qb

/*
 * Ties script words to calls on the `Driver`: running the game, passing time, using the pointer
 * and reading the state. Each object registers its handler as it is constructed, and
 * `Command::Run` later finds it by name. A handler takes its arguments from left to right, and one
 * that returns nothing answers with no members.
 */
#include "drive/command.hpp"

namespace qb {
namespace {

// The run.
const Command kFlag("flag", [](Driver& game, Arguments& arguments) {
    // The key is taken in a statement of its own, since C++ does not fix the order in which a
    // call's arguments are evaluated and `Rest` could take the key too. `flag a b c` sets a to "b
    // c".
    const std::string key = arguments.Word();
    game.SetFlag(key, arguments.Rest());
});
const Command kConst("const", [](Driver& game, Arguments& arguments) {
    const std::string key = arguments.Word();
    game.SetConstant(key, arguments.Rest());
});
const Command kAllow("allow", [](Driver& game, Arguments& arguments) { game.AllowError(arguments.Rest()); });
const Command kKill("kill", [](Driver& game, Arguments&) { game.Kill(); });
const Command kRestart("restart", [](Driver& game, Arguments& arguments) {
    // `Seconds` throws on a missing word, so a bare `restart` is caught first and counts as 0.
    game.Restart(arguments.IsEmpty() ? 0 : arguments.Seconds());
});

// Time.
const Command kFrames("frames", [](Driver& game, Arguments& arguments) {
    const int count = arguments.Integer();
    if (count < 0) throw Error("the number of frames cannot be negative");
    double total = 0;
    double worst = 0;
    for (int frame = 0; frame < count; ++frame) {
        // Seconds become milliseconds: frames of 0.004 and 0.010 answer with cpu_ms 14 and max_ms
        // 10. A count of 0 answers with zeros.
        const double cost = game.MeasureFrame() * 1000;
        total += cost;
        worst = std::max(worst, cost);
    }
    return Value::Members{{"cpu_ms", total}, {"max_ms", worst}};
});
const Command kPlay("play", [](Driver& game, Arguments& arguments) { game.Play(arguments.Seconds()); });
const Command kSkip("skip", [](Driver& game, Arguments& arguments) { game.Skip(arguments.Seconds()); });
const Command kWait("wait", [](Driver& game, Arguments& arguments) { game.Wait(arguments.Rest()); });
const Command kGone("gone", [](Driver& game, Arguments& arguments) { game.WaitGone(arguments.Rest()); });

// The player's hand.
const Command kTap("tap", [](Driver& game, Arguments& arguments) {
    // `tap 120 300` is a pixel, while `tap 5` or a name goes whole to the overload that takes
    // text.
    arguments.AreNumbers(2) ? game.Tap(arguments.Pixel()) : game.Tap(arguments.Rest());
});
const Command kDrag("drag", [](Driver& game, Arguments& arguments) {
    const Vec2 from = arguments.Pixel();
    game.Drag(from, arguments.Pixel());
});
const Command kReveal("reveal", [](Driver& game, Arguments& arguments) { game.Reveal(arguments.Rest()); });
const Command kPress("press", [](Driver& game, Arguments& arguments) { game.Press(arguments.Pixel()); });
const Command kMove("move", [](Driver& game, Arguments& arguments) { game.Move(arguments.Pixel()); });
const Command kRelease("release", [](Driver& game, Arguments&) { game.Release(); });
const Command kType("type", [](Driver& game, Arguments& arguments) { game.Type(arguments.Rest()); });
const Command kBack("back", [](Driver& game, Arguments&) { game.Back(); });
const Command kFocus("focus", [](Driver& game, Arguments& arguments) {
    const std::string state = arguments.Word();
    // Checked first, or a misspelt state would count as off.
    if (state != "on" && state != "off") throw Error("focus is on or off");
    game.Focus(state == "on");
});

// Looking.
const Command kShot("shot", [](Driver& game, Arguments& arguments) { game.Shot(arguments.Rest()); });
const Command kState("state", [](Driver& game, Arguments&) { return game.State().AsObject(); });

} // namespace
} // namespace qb

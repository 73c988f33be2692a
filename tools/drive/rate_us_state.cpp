// The rate-us prompt and the links handed to the system in the state, and `setting NAME VALUE`, which changes one
// member of the settings file.

#include "contact/rate_us_controller.hpp"
#include "contact/rate_us_window.hpp"
#include "drive/command.hpp"
#include "drive/driver.hpp"
#include "engine/core/reflection.hpp"
#include "framework/settings.hpp"

namespace qb {
namespace {

/// "counting", "completed", or the question on screen; `due` is the order count at which it asks next.
const StateField kRateUs("rateUs", []() -> Value {
    const auto controller = RateUsController::Instance();
    if (!controller || !controller->HasData()) return {};
    const RateUsData& data = controller->Data();
    const auto& window = controller->GetWindow();
    std::string state = data.Completed ? "completed" : "counting";
    if (window && window->GetNode().IsActive()) state = std::string(EnumName(window->CurrentState()));
    return Value::Members{{"state", state}, {"due", data.ShowAtTask}, {"count", data.TasksCompleted}};
});

const StateField kOpened("opened", [](Driver& game) -> Value {
    const auto& urls = game.device->openedUrls;
    return Value::List(urls.begin(), urls.end());
});

/// Before the first frame, or for the next start. The words are read as JSON first, such as a number, true or a map,
/// and as text where the member takes no such value.
const Command kSetting("setting", [](Driver& game, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string text = arguments.Rest();
    std::vector<Value> readings;
    try {
        readings.push_back(ParseJson(text));
    } catch (const Error&) {
        // Only text, then.
    }
    readings.emplace_back(text);
    Value settings = ToValue(game.options.setup.settings);
    for (std::size_t reading = 0;; ++reading) {
        settings.Set(name, readings[reading]);
        try {
            game.options.setup.settings = Settings::FromJson(WriteJson(settings));
            break;
        } catch (const Error&) {
            if (reading + 1 == readings.size()) throw;
        }
    }
    // The device's answers come from the settings when a run begins.
    if (game.IsRunning()) game.Restart();
});

} // namespace
} // namespace qb

// Developer mode in the state: whether it is unlocked, and the panel with its selected tab.

#include "developer/log_console.hpp"
#include "developer/testing_controller.hpp"
#include "developer/testing_panel.hpp"
#include "drive/command.hpp"
#include "drive/driver.hpp"

namespace qb {
namespace {

/// `unlocked`, `panel` (whether one is open), `tab` (its selected tab) and `console` (whether the log shows).
const StateField kDeveloper("developer", []() -> Value {
    const auto panel = World::Find<TestingPanel>();
    return Value::Members{{"unlocked", TestingController::SecretKeyInserted()},
                          {"panel", static_cast<bool>(panel)},
                          {"tab", panel ? Value(panel->ActivePanel()) : Value()},
                          {"console", LogConsole::IsShown()}};
});

} // namespace
} // namespace qb

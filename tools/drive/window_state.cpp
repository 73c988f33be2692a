#include "drive/driver.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

/// The stack's active window; in the start scene, which has no stack, the frontmost that is open.
const StateField kWindow("window", []() -> Value {
    const Ref<WindowsController> stack = WindowsController::Instance();
    if (stack && stack->HasActiveWindow()) return stack->ActiveWindow()->Name();
    const auto open = World::FindAll<Window>();
    return stack || open.empty() ? Value() : Value(open.back()->Name());
});

} // namespace
} // namespace qb

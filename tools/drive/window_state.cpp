#include "drive/driver.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

const StateField kWindow("window", []() -> Value {
    const Ref<WindowsController> windows = WindowsController::Instance();
    return windows && windows->HasActiveWindow() ? Value(windows->ActiveWindow()->Name()) : Value();
});

} // namespace
} // namespace qb

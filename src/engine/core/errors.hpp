#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace engine {

/// Broken data or a broken rule, told in a plain sentence: `throw Error("no item {}", key)`.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Follows a pointer or an optional that data may have left empty; throws in place of crashing.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer, std::string_view what) {
    if (!pointer) throw Error("{} is missing", what);
    return *pointer;
}

/// Logs and counts an exception that ended a callback or a routine.
void ReportException(const std::exception& exception);

/// Runs one callback so that an exception ends only that callback. Returns whether it ran to its end.
template <class Function>
bool RunIsolated(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& exception) {
        ReportException(exception);
        return false;
    }
}

} // namespace engine

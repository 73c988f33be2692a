#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/core/event.hpp"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

/// The game's log: `Log::Info("loaded {}", name)`. Lines go to standard error and to the listeners.
namespace Log {

void Write(LogLevel level, std::string message);

/// Detail for whoever follows the game closely; not printed unless asked for.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Raised for every line, except those that a listener itself writes.
Event<LogLevel, std::string>& OnMessage();
/// How many lines of this level the process has written.
int Count(LogLevel level);
/// Lines below this level are not printed; listeners still get them.
void SetPrintedLevel(LogLevel level);

} // namespace Log
} // namespace engine

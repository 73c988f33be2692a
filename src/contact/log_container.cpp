/*
 * Turns each message into one line with UTC time and level, appended to a string that only grows.
 */
#include "contact/log_container.hpp"

namespace qb {
namespace {

/// The log service expects a 12-hour clock.
std::string TimeStamp() {
    const DateTime::Parts now = Clock::UtcNow().Split();
    // Hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
    return fmt::format("{:02}-{:02}-{:04} {:02}:{:02}:{:02}", now.day, now.month, now.year, (now.hour + 11) % 12 + 1,
                       now.minute, now.second);
}

// Debug and Info share the name "Log".
std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
        case LogLevel::Debug:
        case LogLevel::Info: break;
    }
    return "Log";
}

} // namespace

void LogContainer::AddLog(LogLevel level, std::string_view message) {
    m_Log += fmt::format("[{}] [{}] {}\r\n", TimeStamp(), NameOf(level), message);
}

} // namespace qb

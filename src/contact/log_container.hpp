#pragma once

#include <string>

#include "framework/prelude.hpp"

namespace qb {

/// The log as the log service wants it: a stamped line for each message, in order.
class LogContainer {
public:
    void AddLog(LogLevel level, std::string_view message);
    const std::string& GetLog() const { return m_Log; }

private:
    std::string m_Log;
};

} // namespace qb

#pragma once

#include "framework/prelude.hpp"

/// Named stopwatches in real time, for timing the phases of start-up into the log.
namespace qb::StopwatchMaster {

/// A stopped one resumes.
void Start(const std::string& key);
/// Gives the time measured, and reports `text` (or else the key) with that time in place of "{0}" or after it.
/// A stopwatch that is not running gives zero and reports nothing.
TimeSpan Stop(const std::string& key, std::string_view text = {},
              const std::function<void(const std::string&)>& report = {}, bool remove = true);
inline void StopAndLog(const std::string& key, std::string_view text) {
    Stop(key, text, [](const std::string& line) { Log::Info("{}", line); });
}

} // namespace qb::StopwatchMaster

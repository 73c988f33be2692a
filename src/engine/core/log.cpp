#include "engine/core/log.hpp"

#include <array>
#include <cstdio>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

constexpr std::array kPrefixes{"debug: ", "", "warning: ", "error: ", "exception: "};

std::array<int, kPrefixes.size()> g_Counts;
LogLevel g_PrintedLevel = LogLevel::Info;
bool g_IsNotifying = false;

} // namespace

void Log::Write(LogLevel level, std::string message) {
    const auto index = static_cast<std::size_t>(level);
    ++g_Counts[index];
    if (level >= g_PrintedLevel) std::fprintf(stderr, "%s%s\n", kPrefixes[index], message.c_str());
    if (std::exchange(g_IsNotifying, true)) return;
    RunIsolated([&] { OnMessage()(level, std::move(message)); });
    g_IsNotifying = false;
}

Event<LogLevel, std::string>& Log::OnMessage() {
    static Event<LogLevel, std::string> event;
    return event;
}

int Log::Count(LogLevel level) { return g_Counts[static_cast<std::size_t>(level)]; }

void Log::SetPrintedLevel(LogLevel level) { g_PrintedLevel = level; }

void ReportException(const std::exception& exception) { Log::Write(LogLevel::Exception, exception.what()); }

} // namespace engine

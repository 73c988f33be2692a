#include "engine/core/log.hpp"

#include <array>
#include <cstdio>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

constexpr std::array kPrefixes{"debug: ", "", "warning: ", "error: ", "exception: "};

/// The longest line that is written whole. The game's own lines, a request's address or a reply's error among them,
/// stay under a few hundred bytes; a text from a host that is quoted in a line may be anything.
constexpr std::size_t kLongestLine = 16 << 10;

std::array<int, kPrefixes.size()> g_Counts;
LogLevel g_PrintedLevel = LogLevel::Info;
bool g_IsNotifying = false;

} // namespace

void Log::Write(LogLevel level, std::string message) {
    if (message.size() > kLongestLine) {
        std::size_t end = kLongestLine;
        // Not inside a character.
        while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;
        message = fmt::format("{}... ({} bytes more)", std::string_view(message).substr(0, end), message.size() - end);
    }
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

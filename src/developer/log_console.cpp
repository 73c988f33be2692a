/*
 * Stores log messages in a queue kept outside the component and paints them while the console is
 * switched on. The subscription made in Awake only adds a line and marks the text as stale; Update
 * follows the switch and rebuilds the text when it is both visible and stale.
 */
#include "developer/log_console.hpp"

#include <deque>

#include "developer/testing_controller.hpp"

namespace qb {
namespace {

constexpr std::size_t kKeptLines = 14;
constexpr std::size_t kLongestLine = 160;

struct ConsoleState {
    bool shown = false;
    std::deque<std::string> lines;
};

RunState<ConsoleState> g_Console;

std::string_view LevelMark(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
        case LogLevel::Exception: return "X";
    }
    return "?";
}

} // namespace

REGISTER(LogConsole);

bool LogConsole::IsShown() { return g_Console->shown && TestingController::SecretKeyInserted(); }

void LogConsole::SetShown(bool shown) { g_Console->shown = shown; }

void LogConsole::Awake() {
    Log::OnMessage().Subscribe(this, [this](LogLevel level, const std::string& message) {
        if (level == LogLevel::Debug) return;
        std::deque<std::string>& kept = g_Console->lines;
        std::string line = fmt::format("{} {}", LevelMark(level), message.substr(0, message.find('\n')));
        if (line.size() > kLongestLine) {
            // Not inside a letter's bytes.
            std::size_t cut = kLongestLine;
            while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
            // If a two-byte letter fills bytes 159 and 160, the cut moves back from 160 to 159 and
            // the whole letter is dropped.
            line.resize(cut);
        }
        kept.push_back(std::move(line));
        while (kept.size() > kKeptLines) kept.pop_front();
        // Messages that arrive while the console is hidden cost no text rebuild; the flag waits
        // until it is shown.
        m_IsDirty = true;
    });
}

void LogConsole::Update() {
    const bool shown = IsShown();
    if (root->IsActiveSelf() != shown) root->SetActive(shown);
    if (shown && m_IsDirty) Refresh();
}

void LogConsole::Refresh() {
    m_IsDirty = false;
    std::string text;
    for (const std::string& line : g_Console->lines) text += line + '\n';
    lines->text = text;
}

} // namespace qb

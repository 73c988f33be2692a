/*
 * Times named stretches of work on the steady clock, which changes to the wall clock do not
 * disturb. Start opens a stretch and Stop adds it to the key's total, so repeated pairs add up
 * until a Stop removes the entry.
 */
#include "framework/time/stopwatch_master.hpp"

#include <chrono>
#include <map>

namespace qb::StopwatchMaster {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

struct Stopwatch {
    TimeSpan elapsed;
    std::optional<SteadyClock::time_point> runningSince;
};

RunState<std::map<std::string, Stopwatch>> g_Stopwatches;

std::string Report(std::string_view format, TimeSpan span) {
    // One day, 2 h, 3 min and 4 s gives "1.02:03:04.0000000"; under a day the leading "1." is left
    // out.
    const std::string time =
        fmt::format("{}{:02}:{:02}:{:02}.{:07}", span.Days() > 0 ? fmt::format("{}.", span.Days()) : "", span.Hours(),
                    span.Minutes(), span.Seconds(), span.ticks % TimeSpan::kTicksPerSecond);
    constexpr std::string_view kPlaceholder = "{0}";
    const std::size_t place = format.find(kPlaceholder);
    // Without a placeholder the time follows the text; otherwise only the first one is replaced.
    if (place == format.npos) return fmt::format("{} {}", format, time);
    return std::string(format).replace(place, kPlaceholder.size(), time);
}

} // namespace

void Start(const std::string& key) {
    Stopwatch& stopwatch = (*g_Stopwatches)[key];
    // Starting a running stopwatch again keeps its earlier start.
    if (!stopwatch.runningSince) stopwatch.runningSince = SteadyClock::now();
}

TimeSpan Stop(const std::string& key, std::string_view text, const std::function<void(const std::string&)>& report,
              bool remove) {
    const auto found = g_Stopwatches->find(key);
    // An unknown or stopped key gives zero, with no report and nothing removed.
    if (found == g_Stopwatches->end() || !found->second.runningSince) return {};
    auto& [elapsed, runningSince] = found->second;
    elapsed.ticks += std::chrono::duration_cast<Ticks>(SteadyClock::now() - *runningSince).count();
    runningSince.reset();

    // Copied first, because `elapsed` refers into the entry that may be erased next.
    const TimeSpan total = elapsed;
    if (remove) g_Stopwatches->erase(found);
    if (report) report(Report(text.empty() ? std::string_view(key) : text, total));
    return total;
}

} // namespace qb::StopwatchMaster

/*
 * Notes quit signals in a flag for the game to poll, and reads system clocks as seconds.
 */
#include "engine/platform/process.hpp"

#include <csignal>
#include <ctime>

namespace engine::Process {
namespace {

// A type that a signal handler may write while it interrupts other code.
volatile std::sig_atomic_t g_WasAskedToQuit = 0;

double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

void CatchQuitSignals() {
    // The flags stay zero: without `SA_RESTART`, a waiting read returns with EINTR.
    struct sigaction action {};
    action.sa_handler = [](int) { g_WasAskedToQuit = 1; };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    // Writing to a closed pipe or socket then fails with EPIPE instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

bool WasAskedToQuit() { return g_WasAskedToQuit != 0; }

double RealSeconds() { return SecondsOn(CLOCK_BOOTTIME); }

double ThreadCpuSeconds() { return SecondsOn(CLOCK_THREAD_CPUTIME_ID); }

} // namespace engine::Process

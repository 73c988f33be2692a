#pragma once

/// The game as a process of the operating system.
namespace engine::Process {

/// From now on a request to end the process (SIGINT, SIGTERM, SIGHUP) is only noted, so that the game can save first.
/// It also interrupts a read that is waiting for input.
void CatchQuitSignals();
bool WasAskedToQuit();

/// Seconds on a clock that nobody can set, and that runs on while the machine sleeps.
double RealSeconds();
/// The processor time that the calling thread has used.
double ThreadCpuSeconds();

} // namespace engine::Process

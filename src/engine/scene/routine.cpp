/*
 * Runs coroutines across frames. LaunchRoutine runs one up to its first wait; the wait records
 * which coroutine to continue and when, and two passes per frame resume those that are due.
 * Routines awaiting each other share one RoutineThread, so only the innermost is resumed and
 * control passes back up the chain as each ends.
 */
#include "engine/scene/routine.hpp"

#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/core/run_state.hpp"

namespace engine {
namespace detail {

/// A started routine together with the chain of routines that it is waiting for.
struct RoutineThread {
    RoutineThread(Owner host, Routine routine)
        : host(std::move(host)), root(std::move(routine)), innermost(root.m_Handle) {
        root.m_Handle.promise().thread = this;
    }

    bool IsOver() const { return isOver || host.IsGone(); }

    void Resume() {
        innermost.resume();
        if (!root.m_Handle.done()) return;
        isOver = true;
        // Rethrows a failure that reached the root, inside RunIsolated.
        RunIsolated([this] { root.await_resume(); });
    }

    Owner host;
    Routine root;
    Routine::Handle innermost;
    bool isOver = false;

    // What the innermost routine waits for.
    bool waitsForEndOfFrame = false;
    std::int64_t firstFrame = 0;
    double firstTime = 0;
};

} // namespace detail

namespace {

using detail::RoutineThread;

struct Scheduler {
    std::vector<std::shared_ptr<RoutineThread>> threads;
    /// The last frame whose end has begun.
    std::int64_t endedFrame = -1;
};
RunState<Scheduler> g_Scheduler;

void Wait(Routine::Handle routine, bool forEndOfFrame, std::int64_t firstFrame, double seconds) {
    RoutineThread& thread = *routine.promise().thread;
    thread.innermost = routine;
    thread.waitsForEndOfFrame = forEndOfFrame;
    thread.firstFrame = firstFrame;
    thread.firstTime = Time::SinceStart() + seconds;
}

void ResumeDue(bool atEndOfFrame) {
    constexpr double kRoundingSlack = 1e-6;
    auto& threads = g_Scheduler->threads;
    // Goes by index because a resumed routine may launch others and so grow the list. The
    // reference below stays valid, as the vector holds pointers.
    for (std::size_t index = 0; index < threads.size(); ++index) {
        RoutineThread& thread = *threads[index];
        if (thread.IsOver() || thread.waitsForEndOfFrame != atEndOfFrame) continue;
        // The slack absorbs rounding: a wait due at 2.0 may end at 1.9999995.
        if (Time::Frame() >= thread.firstFrame && Time::SinceStart() + kRoundingSlack >= thread.firstTime) {
            thread.Resume();
        }
    }
    // Coroutine frames are only ever destroyed here, when none of them is running.
    std::erase_if(threads, [](const auto& thread) { return thread->IsOver(); });
}

} // namespace

Routine::Handle Routine::await_suspend(Handle caller) {
    // The awaited routine joins the caller's thread, so its own waits are recorded there.
    // Returning its handle starts it immediately, and its final suspend resumes the caller.
    m_Handle.promise().thread = caller.promise().thread;
    m_Handle.promise().caller = caller;
    return m_Handle;
}

void Routine::await_resume() const {
    // Runs inside the awaiting routine, so a failure climbs the chain unless it is caught there.
    if (m_Handle.promise().failure) std::rethrow_exception(m_Handle.promise().failure);
}

void NextFrame::await_suspend(Routine::Handle routine) const { Wait(routine, false, Time::Frame() + 1, 0); }

// If frame 6 was the last to end, this waits for the end of frame 7; begun during that end, it
// waits for frame 8.
void EndOfFrame::await_suspend(Routine::Handle routine) const { Wait(routine, true, g_Scheduler->endedFrame + 1, 0); }

void Seconds::await_suspend(Routine::Handle routine) const { Wait(routine, false, Time::Frame() + 1, length); }

bool RoutineHandle::IsRunning() const {
    const auto thread = m_Thread.lock();
    return thread && !thread->IsOver();
}

void RoutineHandle::Stop() const {
    // Only sets the flag, since the routine may be the one running; ResumeDue frees it later.
    if (const auto thread = m_Thread.lock()) thread->isOver = true;
}

RoutineHandle detail::LaunchRoutine(Owner host, Routine routine) {
    const auto thread = std::make_shared<RoutineThread>(std::move(host), std::move(routine));
    g_Scheduler->threads.push_back(thread);
    thread->Resume();
    return RoutineHandle(thread);
}

void detail::ResumeFrameRoutines() { ResumeDue(false); }

void detail::ResumeEndOfFrameRoutines() {
    // Set before resuming, so that an EndOfFrame begun in this pass is not due again in it.
    g_Scheduler->endedFrame = Time::Frame();
    ResumeDue(true);
}

} // namespace engine

#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineThread;
}

/// Work spread over frames: a coroutine that may `co_await NextFrame{}`, `EndOfFrame{}`, `Seconds{2}` or another
/// Routine. Start it with Component::StartRoutine. It takes its parameters by value and is never a capturing lambda.
/// An exception ends it and the routines that wait for it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        detail::RoutineThread* thread = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    // Awaiting a routine runs it at once and goes on when it has ended.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend struct detail::RoutineThread;

    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

/// After this frame's tweens and layout, before its destructions. Begun there, it ends in the next frame.
struct EndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

/// Game time; always at least one frame.
struct Seconds {
    double length = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

/// Names a started routine. An empty or finished one ignores Stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineThread> thread) : m_Thread(std::move(thread)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineThread> m_Thread;
};

class Owner;

// The scheduler, for Component and the frame loop.
namespace detail {
RoutineHandle LaunchRoutine(Owner host, Routine routine);
void ResumeFrameRoutines();
void ResumeEndOfFrameRoutines();
} // namespace detail

} // namespace engine

#pragma once

namespace engine {

/// Destroys every RunState value, newest first. The next use of each makes it anew.
void ResetRunState();

namespace detail {
void AtRunEnd(void* state, void (*reset)(void*));
}

/// A variable that lasts for one run of the game. Tests restart the game inside one process, so all that would be a
/// plain static is one of these: `RunState<Cache> g_Cache;` then `g_Cache->Find(key)`. The value is made on first use.
/// (A static Ref or Event needs no wrapping: it empties as its objects die.)
template <class T>
class RunState {
public:
    constexpr RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    T& operator*() {
        if (!m_Value) {
            m_Value = new T{};
            detail::AtRunEnd(this, &Reset);
        }
        return *m_Value;
    }
    T* operator->() { return &**this; }

private:
    static void Reset(void* state) {
        T*& value = static_cast<RunState*>(state)->m_Value;
        const T* old = value;
        value = nullptr;
        delete old;
    }

    /// Not a smart pointer: no destructor may run at exit, when the order of statics is unknown.
    T* m_Value = nullptr;
};

} // namespace engine

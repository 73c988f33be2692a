#pragma once

#include <optional>

#include "engine/tween/tween.hpp"

namespace engine::detail {

/// What a Tween handle points at: a stretch of time with a delay, loops, an ease and callbacks. Whoever moves one holds
/// it, so that it may be killed from inside any of its callbacks.
class Timeline {
public:
    using Callbacks = std::vector<Callback<>>;

    virtual ~Timeline() = default;

    /// All loops; infinite for an endless one.
    double Duration() const;
    double Elapsed() const { return std::clamp(m_Time - delay, 0.0, Duration()); }
    bool IsDead() const { return m_IsDead; }
    bool IsCompleting() const { return m_IsCompleting; }

    void Advance(double seconds) { MoveTo(m_Time + seconds * timeScale, true); }
    /// `time` counts the delay. Only a notifying move runs callbacks, and it is always a move forwards.
    void MoveTo(double time, bool notifies);
    void Restart();
    void Kill(bool complete);

    /// One loop, in seconds.
    double length = 0;
    double delay = 0;
    double timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float easeStrength = kDefaultEaseStrength;
    std::optional<Curve> easeCurve;
    bool isPaused = false;
    /// Moved by a sequence, not by the frame.
    bool isNested = false;
    std::string id;
    Owner target, link;
    Callbacks onStart, onUpdate, onStepComplete, onComplete, onKill;

protected:
    virtual void Begin() {}
    /// Shows the state at an eased share of one loop.
    virtual void Show(double share, bool notifies) = 0;
    /// Back to before the start of a loop.
    virtual void Rewind() {}
    virtual void AtKilled() {}

private:
    void ShowLoop(double loop, double share, bool notifies);
    void FinishLoopsBefore(double loop, bool notifies);
    void Complete();
    void Raise(const Callbacks& callbacks) const;

    double m_Time = 0;
    double m_Loop = 0;
    bool m_HasStarted = false;
    bool m_HasCompleted = false;
    bool m_IsCompleting = false;
    bool m_IsDead = false;
};

class ValueTimeline final : public Timeline {
public:
    ValueTimeline(Callback<> begin, Callback<float> apply) : m_Begin(std::move(begin)), m_Apply(std::move(apply)) {}

private:
    void Begin() override { m_Begin(); }
    void Show(double share, bool) override { m_Apply(static_cast<float>(share)); }

    Callback<> m_Begin;
    Callback<float> m_Apply;
};

class SequenceTimeline final : public Timeline {
public:
    void Insert(double time, std::shared_ptr<Timeline> child);
    void Shift(double seconds);

    /// Where Join puts its child.
    double lastAppendTime = 0;

private:
    struct Entry {
        double start;
        std::shared_ptr<Timeline> child;
    };

    void Show(double share, bool notifies) override;
    void Rewind() override;
    void AtKilled() override;
    void MoveBackTo(double time);

    /// By start time, and among equals by arrival.
    std::vector<Entry> m_Entries;
    double m_ShownTime = 0;
};

} // namespace engine::detail

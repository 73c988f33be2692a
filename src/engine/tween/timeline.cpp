#include "engine/tween/timeline.hpp"

#include <limits>

#include "engine/core/errors.hpp"

namespace engine::detail {
namespace {

/// Sums of frame lengths fall a hair short of the times that they should reach.
constexpr double kSlack = 1e-6;
constexpr double kBeforeStart = -1;
/// A very long frame plays no more loops than these; it skips the rest.
constexpr double kMaxLoopsPerMove = 16;
/// A sequence needs a length, so an endless child only lasts longer than anyone will watch.
constexpr int kLoopsOfEndlessChild = 1'000'000;

} // namespace

double Timeline::Duration() const { return loops < 0 ? std::numeric_limits<double>::infinity() : length * loops; }

void Timeline::MoveTo(double time, bool notifies) {
    if (m_IsDead) return;
    const bool wasBeforeStart = m_Time + kSlack < delay;
    m_Time = time;
    if (time + kSlack < delay) {
        if (m_HasStarted && !wasBeforeStart) {
            Rewind();
            ShowLoop(m_Loop = 0, 0, false);
        }
        m_HasCompleted = false;
        return;
    }
    const double elapsed = std::max(time - delay, 0.0);
    const bool isAtEnd = elapsed + kSlack >= Duration();
    if (isAtEnd && m_HasCompleted) return;
    m_HasCompleted = false;

    if (!std::exchange(m_HasStarted, true)) {
        Raise(onStart);
        if (!m_IsDead) RunIsolated([this] { Begin(); });
    }
    const double position = length > 0 ? elapsed / length : m_Loop + 1;
    const double loop = isAtEnd ? loops - 1 : std::floor(position);
    FinishLoopsBefore(loop, notifies);
    ShowLoop(loop, isAtEnd ? 1 : position - loop, notifies);
    if (notifies) Raise(onUpdate);
    if (isAtEnd && !m_IsDead && !std::exchange(m_HasCompleted, true) && notifies) Complete();
}

void Timeline::FinishLoopsBefore(double loop, bool notifies) {
    for (m_Loop = std::clamp(m_Loop, loop - kMaxLoopsPerMove, loop); m_Loop < loop && !m_IsDead; ++m_Loop) {
        ShowLoop(m_Loop, 1, notifies);
        if (notifies) Raise(onStepComplete);
        if (loopType == LoopType::Restart && !m_IsDead) Rewind();
    }
}

void Timeline::ShowLoop(double loop, double share, bool notifies) {
    if (m_IsDead) return;
    if (loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1) share = 1 - share;
    if (easeCurve) {
        share = easeCurve->Evaluate(static_cast<float>(share));
    } else if (ease != Ease::Linear) {
        share = Evaluate(ease, static_cast<float>(share), easeStrength);
    }
    // A setter that throws would do so in every frame.
    if (!RunIsolated([&] { Show(share, notifies); })) Kill(false);
}

void Timeline::Complete() {
    m_IsCompleting = true;
    Raise(onStepComplete);
    Raise(onComplete);
    m_IsCompleting = false;
    // A completion callback may have restarted it.
    if (!isNested && m_HasCompleted) Kill(false);
}

void Timeline::Restart() {
    MoveTo(kBeforeStart, false);
    m_Time = 0;
    isPaused = false;
}

void Timeline::Kill(bool complete) {
    if (m_IsDead || (complete && m_IsCompleting)) return;
    if (complete) {
        m_IsCompleting = true;
        if (loops < 0) loops = ToInt(m_Loop + 1);
        MoveTo(delay + Duration(), true);
    }
    if (std::exchange(m_IsDead, true)) return;
    AtKilled();
    for (const Callback<>& callback : std::exchange(onKill, {})) RunIsolated(callback);
}

void Timeline::Raise(const Callbacks& callbacks) const {
    if (m_IsDead) return;
    for (std::size_t index = 0, count = callbacks.size(); index < std::min(count, callbacks.size()); ++index) {
        RunIsolated(callbacks[index]);
    }
}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> child) {
    if (child.get() == this || child->isNested) throw Error("a tween can stand in only one sequence");
    child->isNested = true;
    if (child->loops < 0) child->loops = kLoopsOfEndlessChild;
    length = std::max(length, time + child->delay + child->Duration());
    m_Entries.insert(std::ranges::upper_bound(m_Entries, time + kSlack, {}, &Entry::start), {time, std::move(child)});
}

void SequenceTimeline::Shift(double seconds) {
    for (Entry& entry : m_Entries) entry.start += seconds;
    lastAppendTime += seconds;
    length += seconds;
}

void SequenceTimeline::Show(double share, bool notifies) {
    const double time = std::clamp(share, 0.0, 1.0) * length;
    if (time < std::exchange(m_ShownTime, time)) return MoveBackTo(time);
    // A callback may add entries, or move this very sequence on.
    for (std::size_t index = 0; index < m_Entries.size() && !IsDead() && m_ShownTime == time; ++index) {
        const Entry entry = m_Entries[index];
        if (entry.start > time + kSlack) break;
        entry.child->MoveTo(time - entry.start, notifies);
    }
}

// Last first, so that where children move the same value the earliest start value is the one that stays.
void SequenceTimeline::MoveBackTo(double time) {
    for (std::size_t index = m_Entries.size(); index-- > 0;) {
        m_Entries[index].child->MoveTo(time - m_Entries[index].start, false);
    }
}

void SequenceTimeline::Rewind() {
    MoveBackTo(kBeforeStart);
    m_ShownTime = 0;
}

void SequenceTimeline::AtKilled() {
    for (std::size_t index = 0; index < m_Entries.size(); ++index) m_Entries[index].child->Kill(false);
}

} // namespace engine::detail

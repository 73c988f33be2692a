/*
 * Runs tweens and implements the handles that steer them. Launch puts each new timeline in
 * g_Running, which owns it, while a Tween only refers to it weakly and does nothing once it is
 * dead. UpdateTweens advances the timelines at the top level in the frame's tween phase; a
 * timeline inserted into a sequence is owned and moved by that sequence from then on. Setters go
 * through Edit, and the calls that kill go through ForEachRunning, so callbacks may launch or kill
 * tweens in the middle of either.
 */
#include "engine/tween/tween.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/run_state.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/timeline.hpp"

namespace engine {
namespace {

using detail::SequenceTimeline;
using detail::Timeline;
using detail::ValueTimeline;

/// Dead and nested timelines leave this list only at the end of an update.
RunState<std::vector<std::shared_ptr<Timeline>>> g_Running;

bool IsTopLevel(const Timeline& timeline) { return !timeline.isNested && !timeline.IsDead(); }

/// Those that are made meanwhile are left out.
template <class Visit>
void ForEachRunning(Visit visit) {
    // Walks by index because a visit may launch a tween and so reallocate the list. The timelines
    // themselves stay put on the heap.
    for (std::size_t index = 0, count = g_Running->size(); index < count; ++index) {
        Timeline& timeline = *(*g_Running)[index];
        if (IsTopLevel(timeline)) visit(timeline);
    }
}

void UpdateTweens() {
    ForEachRunning([](Timeline& timeline) {
        // Comes before the pause test, so a paused tween goes with its link too. Advancing one
        // that has just been killed does nothing.
        if (timeline.link.IsGone()) timeline.Kill(false);
        if (!timeline.isPaused) timeline.Advance(Time::PreciseDelta());
    });
    // Waits until the walk is over, as erasing earlier would shift the indexes under it.
    std::erase_if(*g_Running, [](const auto& timeline) { return !IsTopLevel(*timeline); });
}
const FrameHook kHook(FramePhase::Tweens, &UpdateTweens);

Tween Launch(const std::shared_ptr<Timeline>& timeline) {
    g_Running->push_back(timeline);
    return Tween(timeline);
}

/// NaN and negative lengths are none.
double Length(double seconds) { return seconds > 0 ? seconds : 0; }

SequenceTimeline& AsSequence(Timeline& timeline) {
    auto* sequence = dynamic_cast<SequenceTimeline*>(&timeline);
    if (!sequence) throw Error("only a sequence can hold other tweens");
    return *sequence;
}

/// A Bezier path cut into short chords, so that it can be walked by distance.
class Polyline {
public:
    // Starts afresh at each call. Points and distances stay parallel, and the distances begin at 0
    // and never fall.
    void Trace(Vec2 start, const std::vector<BezierSegment>& segments) {
        constexpr int kChordsPerSegment = 24;
        m_Points = {start};
        m_Distances = {0};
        for (const BezierSegment& segment : segments) {
            for (int chord = 1; chord <= kChordsPerSegment; ++chord) {
                const float t = static_cast<float>(chord) / kChordsPerSegment, u = 1 - t;
                const Vec2 point = u * u * u * start + 3 * u * u * t * segment.control1 +
                                   3 * u * t * t * segment.control2 + t * t * t * segment.end;
                m_Distances.push_back(m_Distances.back() + glm::distance(point, m_Points.back()));
                m_Points.push_back(point);
            }
            // The next segment has no start of its own; it begins where this one ends.
            start = segment.end;
        }
    }

    Vec2 At(float share) const {
        const float distance = Clamp01(share) * m_Distances.back();
        // Looks for the first point strictly farther along, so the division below never meets a
        // chord of no length. With distances 0, 10 and 30, a share of 0.5 is 15: next is 2 and
        // along is 5 / 20. The full length, or a path without any, finds none and gives the last
        // point. Trace must have run before.
        const std::size_t next = std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin();
        if (next == m_Points.size()) return m_Points.back();
        const float along = (distance - m_Distances[next - 1]) / (m_Distances[next] - m_Distances[next - 1]);
        return Lerp(m_Points[next - 1], m_Points[next], along);
    }

private:
    std::vector<Vec2> m_Points;
    std::vector<float> m_Distances;
};

} // namespace

// Works on a copy of the handle: the change may run callbacks that overwrite or destroy this one.
template <class Change>
Tween Tween::Edit(Change change) const {
    const Tween self = *this;
    // The locked pointer holds the timeline until the change is done, even if it is killed
    // meanwhile.
    if (const auto timeline = m_Timeline.lock(); timeline && !timeline->IsDead()) change(*timeline);
    return self;
}

Tween Tween::SetEase(Ease ease, float strength) const {
    return Edit([&](Timeline& t) {
        t.ease = ease;
        t.easeStrength = strength;
        // A curve takes precedence over the ease when a loop is shown, so it has to go for the new
        // ease to count.
        t.easeCurve.reset();
    });
}
Tween Tween::SetEase(Curve curve) const {
    return Edit([&](Timeline& t) { t.easeCurve = std::move(curve); });
}
Tween Tween::SetDelay(double seconds) const {
    return Edit([&](Timeline& t) { t.delay = Length(seconds); });
}
Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit([&](Timeline& t) {
        // Zero loops become one; a negative count means endless.
        t.loops = count == 0 ? 1 : count;
        t.loopType = type;
    });
}
Tween Tween::SetTimeScale(double scale) const {
    // A negative scale becomes 0, which holds the tween still; time does not run backwards.
    return Edit([&](Timeline& t) { t.timeScale = Length(scale); });
}
Tween Tween::SetId(std::string id) const {
    return Edit([&](Timeline& t) { t.id = std::move(id); });
}
Tween Tween::SetTarget(Owner target) const {
    return Edit([&](Timeline& t) { t.target = target; });
}
Tween Tween::SetLink(Owner owner) const {
    return Edit([&](Timeline& t) { t.link = owner; });
}

Tween Tween::OnStart(Callback<> callback) const {
    return Edit([&](Timeline& t) { t.onStart.push_back(callback); });
}
Tween Tween::OnUpdate(Callback<> callback) const {
    return Edit([&](Timeline& t) { t.onUpdate.push_back(callback); });
}
Tween Tween::OnStepComplete(Callback<> callback) const {
    return Edit([&](Timeline& t) { t.onStepComplete.push_back(callback); });
}
Tween Tween::OnComplete(Callback<> callback) const {
    return Edit([&](Timeline& t) { t.onComplete.push_back(callback); });
}
Tween Tween::OnKill(Callback<> callback) const {
    return Edit([&](Timeline& t) { t.onKill.push_back(callback); });
}
Tween Tween::ClearOnComplete() const {
    // This also silences a DelayedCall, whose callback is a completion callback.
    return Edit([](Timeline& t) { t.onComplete.clear(); });
}

Tween Tween::Append(const Tween& child) const {
    // The old end becomes the child's start and is remembered for Join. Appending 3 seconds to a
    // sequence of 2 starts the child at 2 and makes the length 5; a tween joined next starts at 2
    // as well.
    return Edit([&](Timeline& t) { Insert(AsSequence(t).lastAppendTime = t.length, child); });
}
Tween Tween::Join(const Tween& child) const {
    return Edit([&](Timeline& t) { Insert(AsSequence(t).lastAppendTime, child); });
}
Tween Tween::Insert(double time, const Tween& child) const {
    return Edit([&](Timeline& t) {
        // The sequence reads the child's delay, loops and length at this moment to extend its own,
        // so set those on the child beforehand. A child that is already dead is skipped.
        if (child.IsActive()) AsSequence(t).Insert(Length(time), child.m_Timeline.lock());
    });
}
Tween Tween::AppendInterval(double seconds) const {
    return Edit(
        [&](Timeline& t) { AsSequence(t).lastAppendTime = std::exchange(t.length, t.length + Length(seconds)); });
}
Tween Tween::PrependInterval(double seconds) const {
    return Edit([&](Timeline& t) { AsSequence(t).Shift(Length(seconds)); });
}
Tween Tween::AppendCallback(Callback<> callback) const {
    // Going through Edit matters here: on a dead sequence the delayed call is not even created,
    // where otherwise it would run on its own.
    return Edit([&](Timeline&) { Append(Tweens::DelayedCall(0, callback)); });
}
Tween Tween::InsertCallback(double time, Callback<> callback) const {
    return Edit([&](Timeline&) { Insert(time, Tweens::DelayedCall(0, callback)); });
}

Tween Tween::Play() const {
    return Edit([](Timeline& t) { t.isPaused = false; });
}
Tween Tween::Pause() const {
    return Edit([](Timeline& t) { t.isPaused = true; });
}
void Tween::Restart() const {
    // A tween that was killed stays dead, since Edit passes it over.
    Edit([](Timeline& t) { t.Restart(); });
}
void Tween::Kill(bool complete) const {
    Edit([&](Timeline& t) { t.Kill(complete); });
}

bool Tween::IsActive() const {
    const auto timeline = m_Timeline.lock();
    return timeline && !timeline->IsDead();
}
bool Tween::IsPlaying() const {
    const auto timeline = m_Timeline.lock();
    // IsActive comes first because the pointer may be null. A tween that is running its completion
    // callbacks no longer counts as playing.
    return IsActive() && !timeline->isPaused && !timeline->IsCompleting();
}
double Tween::Duration() const { return IsActive() ? m_Timeline.lock()->Duration() : 0; }
double Tween::Elapsed() const { return IsActive() ? m_Timeline.lock()->Elapsed() : 0; }

// The sequence runs from the start. If it is still empty and has no delay at the next update, it
// completes and dies, so fill it right away or pause it.
Sequence Tweens::NewSequence() { return Launch(std::make_shared<SequenceTimeline>()); }

Tween Tweens::Custom(double duration, Callback<> begin, Callback<float> apply) {
    const auto timeline = std::make_shared<ValueTimeline>(std::move(begin), std::move(apply));
    timeline->length = Length(duration);
    // Values ease out unless told otherwise, while sequences keep the Linear default and leave
    // their children's timing unbent.
    timeline->ease = Ease::OutQuad;
    return Launch(timeline);
}

Tween Tweens::Between(float from, float to, double duration, Callback<float> report) {
    // Reports the exact target at the end, free of rounding. The unclamped blend lets eases such
    // as OutBack pass beyond it.
    return Custom(duration, {},
                  {kNoOwner, [=](float share) { report(share == 1 ? to : LerpUnclamped(from, to, share)); }});
}

Tween Tweens::DelayedCall(double seconds, Callback<> callback) {
    // Killing it without completing drops the call; killing it with completion makes the call at
    // once.
    return Custom(seconds, {}, {}).OnComplete(std::move(callback));
}

Tween Tweens::Path(const Ref<Node>& node, std::vector<BezierSegment> segments, double duration) {
    const auto line = std::make_shared<Polyline>();
    // Runs when the tween starts, after its delay, so the path leaves from where the node is by
    // then. Both callbacks share the one line.
    const auto trace = [=] { line->Trace(node->Position(), segments); };
    const auto place = [=](float share) { node->SetPosition(line->At(share)); };
    return Custom(duration, {node, trace}, {node, place}).SetTarget(node).SetLink(node);
}

void Tweens::KillAll(bool complete) {
    // Children of a sequence are not visited, but die with it. The dead stay in the list until the
    // next update clears them.
    ForEachRunning([&](Timeline& timeline) { timeline.Kill(complete); });
}

void Tweens::Kill(const Owner& target, bool complete) {
    ForEachRunning([&](Timeline& timeline) {
        // The target is looked up for each timeline, as a completion callback may destroy it on
        // the way. Without the null test, a target that is gone would match tweens that have none.
        // A child inside a sequence is not found by its own target.
        if (target.Get() && timeline.target.Get() == target.Get()) timeline.Kill(complete);
    });
}

void Tweens::KillById(std::string_view id, bool complete) {
    ForEachRunning([&](Timeline& timeline) {
        if (timeline.id == id) timeline.Kill(complete);
    });
}

int Tweens::ActiveCount() {
    int count = 0;
    // Counts paused tweens too, and a sequence as one whatever it holds.
    ForEachRunning([&](Timeline&) { ++count; });
    return count;
}

} // namespace engine

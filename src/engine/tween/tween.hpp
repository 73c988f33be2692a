#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/curve.hpp"
#include "engine/core/event.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

class Node;
namespace detail {
class Timeline;
}

enum class LoopType { Restart, Yoyo };
DESCRIBE_ENUM(LoopType, Restart, Yoyo)

/// A handle to a running animation of one value, or to a sequence of them. A tween starts by itself at the next tween
/// update and can be configured until then; even an empty one completes only then. An empty handle, and one whose
/// tween has finished or been killed, ignores every call. Any callback may create or kill tweens, its own included.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::Timeline> timeline) : m_Timeline(std::move(timeline)) {}

    // Settings. A value eases OutQuad by default, a sequence Linear.
    Tween SetEase(Ease ease, float strength = kDefaultEaseStrength) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(double seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(double scale) const;
    /// For Tweens::Kill.
    Tween SetId(std::string id) const;
    Tween SetTarget(Owner target) const;
    /// Kills the tween, without completing it, when this object is gone. Endless tweens want one.
    Tween SetLink(Owner owner) const;

    // Callbacks; each call adds one: `.OnComplete({this, &Pocket::AtHidden})`.
    Tween OnStart(Callback<> callback) const;
    Tween OnUpdate(Callback<> callback) const;
    /// After every loop.
    Tween OnStepComplete(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;
    /// When it is killed, and after it has completed.
    Tween OnKill(Callback<> callback) const;
    /// Drops the completion callbacks added so far.
    Tween ClearOnComplete() const;

    // For sequences. A child must be fully configured first; it reads its start value when its turn comes.
    Tween Append(const Tween& child) const;
    /// Starts together with the element appended last.
    Tween Join(const Tween& child) const;
    Tween Insert(double time, const Tween& child) const;
    Tween AppendInterval(double seconds) const;
    Tween PrependInterval(double seconds) const;
    Tween AppendCallback(Callback<> callback) const;
    Tween InsertCallback(double time, Callback<> callback) const;

    // Control.
    Tween Play() const;
    Tween Pause() const;
    /// Back to the start, playing.
    void Restart() const;
    /// With `complete` it first jumps to its end, at once and with all callbacks, even when paused or endless.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    /// Neither killed nor done with its completion callbacks.
    bool IsActive() const;
    /// Active, not paused and not completing.
    bool IsPlaying() const;
    /// With all loops, without the delay.
    double Duration() const;
    double Elapsed() const;

    /// Whether both name the same tween, finished or not.
    bool operator==(const Tween& other) const {
        return !m_Timeline.owner_before(other.m_Timeline) && !other.m_Timeline.owner_before(m_Timeline);
    }

private:
    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<detail::Timeline> m_Timeline;
};

using Sequence = Tween;

/// One cubic piece of a path; it starts where the piece before it ends.
struct BezierSegment {
    Vec2 control1, control2, end;
};

namespace Tweens {

Sequence NewSequence();

/// The tween under all others: `begin` runs once, when it starts; `apply` is given the eased share from 0 to 1.
Tween Custom(double duration, Callback<> begin, Callback<float> apply);

/// Moves a float, Vec2 or Color from what the getter gives at the start to `end`. Once the owner is gone it touches
/// nothing, but still runs out and completes.
template <class T, class Getter, class Setter>
Tween To(Owner owner, Getter get, Setter set, T end, double duration) {
    const auto start = std::make_shared<T>(end);
    return Custom(duration, {owner, [=]() mutable { *start = get(); }},
                  {owner, [=](float share) mutable { set(share == 1 ? end : LerpUnclamped(*start, end, share)); }});
}

/// Reports a number moving between two given ends.
Tween Between(float from, float to, double duration, Callback<float> report);
Tween DelayedCall(double seconds, Callback<> callback);
/// Moves a node from where it then stands, in world space, at a speed set by the ease alone. It dies with the node.
Tween Path(const Ref<Node>& node, std::vector<BezierSegment> segments, double duration);

// These reach only tweens that are not inside a sequence.
void KillAll(bool complete = false);
void Kill(const Owner& target, bool complete = false);
void KillById(std::string_view id, bool complete = false);
int ActiveCount();

} // namespace Tweens
} // namespace engine

#pragma once

#include <optional>

#include "engine/core/ordered_map.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

/// The values that one property takes in a clip.
struct AnimationTrack {
    /// "time: value", with an optional ease into that key: "0.3: 1.2 1.2 OutBack".
    struct Key {
        static Key Parse(std::string_view text);

        float time = 0;
        /// A number, a vector or a colour; "true" and "false" are 1 and 0.
        Color channels;
        std::optional<Ease> ease;
    };

    /// From the animator's node; empty for that node itself.
    std::string node;
    /// "pos", "scale", "rotation", "size", "active", or "Component.field" for a float, Vec2, Color or bool field.
    std::string property;
    std::vector<Key> keys;
    /// For keys that name none.
    Ease ease = Ease::InOutSine;

    Color Sample(float time) const;

    DESCRIBE(AnimationTrack, (), node, property, keys, ease)
};

struct AnimationEvent {
    float time = 0;
    std::string name;

    DESCRIBE(AnimationEvent, (), time, name)
};

/// A state of an Animator. It lasts until its last key or event, or for `length` if that is longer.
struct AnimationClip {
    std::string name;
    /// SetTrigger with this name plays the clip.
    std::string trigger;
    /// Plays when this one has ended; otherwise the last pose stays.
    std::string next;
    bool loop = false;
    float length = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    float Duration() const;

    DESCRIBE(AnimationClip, (), name, trigger, next, loop, length, tracks, events)
};

/// The components on an animator's node that play this role hear its clips' events.
class IAnimationListener {
public:
    virtual ~IAnimationListener() = default;
    virtual void OnAnimationEvent(std::string_view name) = 0;
};

/// Plays keyframed clips over the tree below its node, one at a time. It uses no tweens, so it lives through a scene
/// switch. An event named "Destroy" destroys the node.
///
///     <Animator defaultState="Pop">
///       <clips>
///         <Clip name="Pop" next="Idle">
///           <tracks><Track node="Icon" property="scale" keys="0: 0, 0.3: 1 OutBack"/></tracks>
///           <events><Event time="0.3" name="AtAnimationEnd"/></events>
///         </Clip> ...
class Animator : public Component {
public:
    /// Starts a clip from its beginning and shows its first pose at once. Throws for an unknown state.
    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    void Stop() { m_Clip.reset(); }

    bool HasState(std::string_view state) const;
    /// Empty when no clip is running.
    std::string_view CurrentState() const;

    /// Raised for every clip event, after the listeners on the node.
    Event<std::string> OnEvent;

    std::vector<AnimationClip> clips;
    /// Plays at each enable, unless another clip was chosen while the animator was off.
    std::string defaultState;
    float speed = 1;

private:
    using Setter = std::function<void(const Color&)>;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    void Begin(std::size_t clip);
    Setter Bind(const AnimationTrack& track) const;
    void Pose();
    /// Whether the same playing is still going on afterwards.
    bool RaiseEvents(float from, float to);

    std::optional<std::size_t> m_Clip;
    /// One for each track of the running clip; shared, since a setter may start another clip.
    std::shared_ptr<std::vector<Setter>> m_Setters;
    float m_Time = 0;

    DESCRIBE(Animator, (Component), clips, defaultState, speed)
};

} // namespace engine

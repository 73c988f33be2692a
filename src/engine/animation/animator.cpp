/*
 * Plays clips by turning each track into a setter and feeding it sampled values. Begin binds the
 * tracks and shows the first pose; LateUpdate then advances the time, poses, raises events and
 * finally loops, chains or stops. Numbers, vectors, flags and colours all travel as a Color, so
 * one interpolation serves them all. Setters and listeners may start another clip, so m_Setters,
 * created anew by each Begin, also tells one playing from the next.
 */
#include "engine/animation/animator.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/reflection.hpp"

namespace engine {

REGISTER(Animator);

namespace {

constexpr std::string_view kDestroyEvent = "Destroy";

// "0.5 2" becomes r = 0.5 and g = 2; FromChannels reads the same channels back.
Color ParseChannels(std::string_view text) {
    if (text.starts_with('#')) return Color::Parse(text);
    if (text == "true" || text == "false") return {text == "true" ? 1.0f : 0.0f};
    const Vec2 vector = ParseVec2(text);
    return {vector.x, vector.y};
}

template <class T>
T FromChannels(const Color& channels) {
    if constexpr (std::same_as<T, Color>) return channels;
    if constexpr (std::same_as<T, Vec2>) return {channels.r, channels.g};
    if constexpr (std::same_as<T, float>) return channels.r;
    // Any value but 0 is true, so a bool field blended from false to true switches on as soon as
    // the blend leaves 0.
    if constexpr (std::same_as<T, bool>) return channels.r != 0;
}

using Setter = std::function<void(const Color&)>;

template <class T>
Setter NodeSetter(const Ref<Node>& node, void (Node::*set)(T)) {
    return [node, set](const Color& channels) {
        // The node may be gone before the clip ends; its track then does nothing.
        if (node) (*node.*set)(FromChannels<T>(channels));
    };
}

template <class T>
Setter FieldSetter(const Ref<Component>& component, const Field& field) {
    // The field is held by reference, so it must outlive the setter. T must be the field's exact
    // type, which BindField checks before it calls this.
    return [component, &field](const Color& channels) {
        if (component) *static_cast<T*>(field.address(WholeObject(*component))) = FromChannels<T>(channels);
    };
}

Setter BindField(const Node& node, std::string_view property) {
    // Splits at the last dot: "Icon.color" means the field "color" of the component "Icon".
    const std::size_t dot = property.rfind('.');
    for (const auto& component : node.OwnedComponents()) {
        const ClassInfo* info = ClassInfo::Of(*component);
        if (!info || info->name != property.substr(0, dot)) continue;
        const Field* field = info->FindField(property.substr(dot + 1), true);
        if (!field) break;
        if (*field->cppType == typeid(float)) return FieldSetter<float>(component, *field);
        if (*field->cppType == typeid(Vec2)) return FieldSetter<Vec2>(component, *field);
        if (*field->cppType == typeid(Color)) return FieldSetter<Color>(component, *field);
        if (*field->cppType == typeid(bool)) return FieldSetter<bool>(component, *field);
    }
    throw Error("{} has no property \"{}\" to animate", node.Path(), property);
}

} // namespace

AnimationTrack::Key AnimationTrack::Key::Parse(std::string_view text) {
    const auto halves = SplitTrimmed(text, ':');
    if (halves.size() != 2) throw Error("\"{}\" is not a key of the form \"time: value\"", text);
    // In "0.3: 1.2 1.2 OutBack" the last word names an ease and is cut off. In "0.3: 1" there is
    // no space, so rfind's npos plus 1 gives 0 and the whole "1" is tried as an ease, then kept as
    // the value.
    const std::size_t lastWord = halves[1].rfind(' ') + 1;
    const auto ease = EnumFromName<Ease>(halves[1].substr(lastWord));
    return {static_cast<float>(ParseReal(halves[0])),
            ParseChannels(ease ? Trimmed(halves[1].substr(0, lastWord)) : halves[1]), ease};
}

Color AnimationTrack::Sample(float time) const {
    // Keys must be in ascending time. This finds the first key later than the given time, so of
    // two keys at the same moment the second wins, and the division below never meets a zero span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.at(0).channels;
    const Key& previous = *(next - 1);
    // Past the last key its value holds; "active" doesn't blend but keeps each value until the
    // next key.
    if (next == keys.end() || property == "active") return previous.channels;
    const float share = (time - previous.time) / (next->time - previous.time);
    // With keys at 0 and 0.4, time 0.1 gives a share of 0.25. The ease belongs to the key being
    // approached, and leaving the result unclamped lets an ease such as OutBack overshoot.
    return LerpUnclamped(previous.channels, next->channels, Evaluate(next->ease.value_or(ease), share));
}

float AnimationClip::Duration() const {
    float duration = length;
    for (const AnimationTrack& track : tracks) {
        if (!track.keys.empty()) duration = std::max(duration, track.keys.back().time);
    }
    // Events need not be sorted, so each is checked, while a track's last key is taken as its
    // latest.
    for (const AnimationEvent& event : events) duration = std::max(duration, event.time);
    return duration;
}

void Animator::Play(std::string_view state) {
    const auto clip = std::ranges::find(clips, state, &AnimationClip::name);
    if (clip == clips.end()) throw Error("{} has no animation \"{}\"", GetNode().Path(), state);
    Begin(clip - clips.begin());
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto clip = std::ranges::find(clips, trigger, &AnimationClip::trigger);
    if (clip == clips.end()) throw Error("{} has no trigger \"{}\"", GetNode().Path(), trigger);
    Begin(clip - clips.begin());
}

bool Animator::HasState(std::string_view state) const {
    return std::ranges::count(clips, state, &AnimationClip::name) > 0;
}

std::string_view Animator::CurrentState() const { return m_Clip ? clips.at(*m_Clip).name : std::string_view{}; }

void Animator::OnEnable() {
    if (!m_Clip && !defaultState.empty()) Play(defaultState);
}

void Animator::Begin(std::size_t clip) {
    const auto setters = std::make_shared<std::vector<Setter>>();
    // All tracks are bound before any member changes, so a missing node or property throws and
    // leaves the earlier clip running.
    for (const AnimationTrack& track : clips[clip].tracks) setters->push_back(Bind(track));
    m_Setters = setters;
    m_Clip = clip;
    m_Time = 0;
    Pose();
}

Animator::Setter Animator::Bind(const AnimationTrack& track) const {
    const Ref<Node> node = GetNode().Find(track.node);
    if (!node) throw Error("{} has no node \"{}\" to animate", GetNode().Path(), track.node);
    if (track.property == "pos") return NodeSetter(node, &Node::SetAnchoredPosition);
    if (track.property == "scale") return NodeSetter<Vec2>(node, &Node::SetLocalScale);
    if (track.property == "rotation") return NodeSetter(node, &Node::SetLocalRotation);
    if (track.property == "size") return NodeSetter(node, &Node::SetSizeDelta);
    if (track.property == "active") return NodeSetter(node, &Node::SetActive);
    // Whatever is not one of the names above must be "Component.field"; a misspelt name ends in
    // BindField's error.
    return BindField(*node, track.property);
}

void Animator::Pose() {
    // This copy keeps the setters alive if one of them starts another clip, and the loop then ends
    // instead of writing old values over the new pose.
    const auto setters = m_Setters;
    const AnimationClip& clip = clips.at(*m_Clip);
    for (std::size_t index = 0; index < setters->size() && setters == m_Setters; ++index) {
        (*setters)[index](clip.tracks[index].Sample(m_Time));
    }
}

// After the tweens, like every animation.
void Animator::LateUpdate() {
    if (!m_Clip) return;
    const AnimationClip& clip = clips.at(*m_Clip);
    const float duration = clip.Duration();
    const float from = m_Time;
    const float to = m_Time += Time::Delta() * std::max(speed, 0.0f);
    const bool hasEnded = to >= duration;
    Pose();
    // Events are raised from the old time up to but not including the new one, so none fires
    // twice. On the last frame the limit is infinite, or an event placed exactly at the end would
    // be missed.
    if (!RaiseEvents(from, hasEnded ? std::numeric_limits<float>::infinity() : to) || !hasEnded) return;

    // With a duration of 1 and a time of 2.3, play resumes at 0.3 and the events before 0.3 are
    // raised for the new lap. A clip of zero length can't loop, as fmod would have no valid
    // result.
    if (clip.loop && duration > 0) {
        m_Time = std::fmod(to, duration);
        RaiseEvents(0, m_Time);
    } else if (clip.next.empty()) {
        Stop();
    } else {
        Play(clip.next);
    }
}

bool Animator::RaiseEvents(float from, float to) {
    if (!m_Clip) return false;
    const auto playing = m_Setters;
    // Stop clears only m_Clip and a restart replaces only the setters' identity, so both are
    // compared.
    const auto goesOn = [&] { return m_Clip && m_Setters == playing; };
    for (const AnimationEvent& event : clips.at(*m_Clip).events) {
        // Once a listener has stopped or changed the clip, its remaining events are dropped,
        // though the current one still reaches every listener.
        if (event.time < from || event.time >= to || !goesOn()) continue;
        for (const auto& listener : GetNode().GetComponents<IAnimationListener>()) {
            RunIsolated([&] { listener->OnAnimationEvent(event.name); });
        }
        RunIsolated([&] { OnEvent(event.name); });
        // Comes last so that listeners and subscribers hear the event before the node is
        // destroyed.
        if (event.name == kDestroyEvent) GetNode().Destroy();
    }
    return goesOn();
}

} // namespace engine

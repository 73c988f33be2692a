/*
 * Plays three fixed scenes, each assembled in Start as a sequence linked to its component: a glow
 * that sends rewards to a button, dust that swells and clears, and a wave of pulses. What overlaps
 * and what waits is decided by whether a tween is appended, joined or inserted, so the order of
 * those calls matters.
 */
#include "ui/effects/set_pieces.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "ui/tweens/flights.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(Glow);
REGISTER(CleanUp);
REGISTER(OpenWindow1);

void Glow::Start() {
    const Sequence show = Tweens::NewSequence()
                              .Append(TweenDOFade(glow1sr, 1, 0.1f))
                              .Append(TweenDoScale(glow1sr->GetNode(), 3.8f, time))
                              .Join(TweenDOFade(glow2sr, 1, time))
                              .Append(TweenDOFade(glow1sr, 0, time))
                              .Join(TweenDOFade(taskssr, 0, time))
                              .Append(TweenDOFade(glow2sr, 0, time));
    // Each reward appears as the one before it fades into the button, and leaves as the button settles.
    for (const Ref<SpriteRenderer>& reward : rewards) {
        const Tween appear = TweenDoScale(reward->GetNode(), 0.8f, time);
        // The first reward has no predecessor whose fading it could join. Two rewards take six
        // steps: the first appears, flies, and fades as the second appears; the second flies,
        // fades, and the button settles.
        if (reward == rewards.front()) {
            show.Append(appear).Append(Fly(reward->GetNode()));
        } else {
            show.Join(appear).Append(TweenDoScale(buttonPlay, 1, time)).Join(Fly(reward->GetNode()));
        }
        show.Append(TweenDOFade(reward, 0, time)).Join(TweenDoScale(buttonPlay, 1.4f, time));
    }
    show.Append(TweenDoScale(buttonPlay, 1, time)).SetLink(this);
}

Sequence Glow::Fly(const Ref<Node>& reward) const {
    // Both ends of the path are read while the scene is assembled, so a later move of either node
    // does not bend it. The reward swells for the first half and is back at 1 on landing.
    return Tweens::NewSequence()
        .Join(EasyBezierTweener::DoBezier(reward, reward->Position(), target->Position(), time))
        .Join(TweenDoScale(reward, 1.4f, time / 2))
        .Insert(time / 2, TweenDoScale(reward, 1, time / 2));
}

void CleanUp::Start() {
    struct Swell {
        int step, fog;
        float scale;
    };
    // Each entry holds the step in which a cloud swells, the index of the cloud and the scale it
    // reaches: cloud 2 grows to 1.4 in step 2 and to 1.8 in step 3. The highest index is 6, so
    // with fewer than seven clouds at() throws.
    constexpr Swell kSwells[]{{0, 1, 1.8f}, {1, 0, 1.3f}, {1, 1, 2},    {1, 3, 1.8f}, {2, 2, 1.4f},
                              {2, 0, 1.5f}, {2, 4, 1.2f}, {2, 3, 2},    {2, 5, 1.2f}, {2, 6, 0.8f},
                              {3, 2, 1.8f}, {3, 4, 1.4f}, {3, 5, 1.4f}, {3, 6, 1}};
    constexpr int kLastStep = 3;

    const Sequence show = Tweens::NewSequence().SetLink(this);
    for (const auto& [step, fog, scale] : kSwells) {
        show.Insert(step * time, TweenDoScale(fogs.at(fog)->GetNode(), scale, time));
    }
    for (const Ref<SpriteRenderer>& item : items) show.Insert(kLastStep * time, TweenDOFade(item, 0, time2));
    // The clouds fade only after both the last swells and the fading of the items are over. With
    // time 0.5 and time2 0.8 that is 3 * 0.5 + 0.8 = 2.3 s.
    const double swellsEnd = kLastStep * time + std::max(time, time2);
    for (const Ref<SpriteRenderer>& fog : fogs) show.Insert(swellsEnd, TweenDOFade(fog, 0, time2));
}

void OpenWindow1::Start() {
    const Sequence wave = Tweens::NewSequence().SetLoops(Tween::kForever, LoopType::Yoyo).SetLink(this);
    // Each item grows while the one before it shrinks, so three items take four steps, not six.
    for (const Ref<Node>& item : items) wave.Join(TweenDoScale(item, 1.3f, time)).Append(TweenDoScale(item, 1, time));
}

} // namespace qb

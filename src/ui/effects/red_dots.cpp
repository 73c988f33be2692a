#include "ui/effects/red_dots.hpp"

namespace qb {

using namespace TweenHelper;

namespace {

/// Follows the place while it moves, so that a dot on a sliding or growing panel stays on it.
Tween MoveTo(const Ref<Node>& dot, const Ref<Node>& place, float time) {
    const auto start = std::make_shared<Vec2>();
    const auto move = [=](float share) {
        if (!place) return;
        const Ref<Node> parent = dot->Parent();
        const Vec2 end = place->Parent() == parent ? place->LocalPosition() : parent->ToLocal(place->Position());
        dot->SetLocalPosition(LerpUnclamped(*start, end, share));
    };
    return Tweens::Custom(time, {dot, [=] { *start = dot->LocalPosition(); }}, {dot, move});
}

Sequence Hop(const Ref<Node>& dot, const Ref<Node>& top, const Ref<Node>& bottom, float squashedHeight, float moveTime,
             float squashTime) {
    const Vec2 squashed{1.2f, squashedHeight}, stretched{0.6f, 1}, floating{0.8f, 1};
    return Tweens::NewSequence()
        .Append(TweenDoScale(dot, squashed, squashTime))
        .Append(MoveTo(dot, top, moveTime))
        .Join(TweenDoScale(dot, stretched, moveTime))
        .Append(TweenDoScale(dot, floating, moveTime))
        .Append(MoveTo(dot, bottom, moveTime))
        .Join(TweenDoScale(dot, stretched, moveTime))
        .Append(TweenDoScale(dot, squashed, squashTime))
        .SetLoops(Tween::kForever);
}

} // namespace

REGISTER(RedDotTweener);
REGISTER(RedDot2);

void RedDotTweener::StartTween() {
    m_Tween.Kill();
    m_Tween =
        Hop(dot, a, b, 0.5f, time, time2).Append(TweenDoScale(dot, 1, time)).AppendInterval(jumpDelay).SetLink(this);
}

// The wait pauses with the dot, which may well be hidden before its first hop.
void RedDotTweener::Start() {
    m_Tween = Tweens::DelayedCall(initDelay, {this, &RedDotTweener::StartTween}).SetLink(this);
}

void RedDot2::Start() {
    Hop(dot, target, target2, 0.3f, time, time2).Append(TweenDoScale(dot, 0.75f, time)).SetLink(this);
}

} // namespace qb

/*
 * Maps a share of time to an eased share. Evaluate splits the enum value into a shape and a
 * direction, and derives Out and InOut from the In curve by mirroring it, so EaseIn is the one
 * place where shapes are defined. The order of Ease, Shape and Direction must therefore stay in
 * step.
 */
#include "engine/tween/ease.hpp"

#include "engine/core/math.hpp"

namespace engine {
namespace {

// The eases between Linear and Flash come in threes (In, Out, InOut) that share one shape.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce, Flash };
enum class Direction { In, Out, InOut };

float BounceOut(float t) {
    // These parabolas open upwards, so `peak` is the lowest value of a hop. Neighbours meet at 1:
    // at t = 2 / 2.75 the second gives 0.25 + 0.75.
    const auto hop = [t](float middle, float peak) { return 7.5625f * (t - middle) * (t - middle) + peak; };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return hop(2.25f / 2.75f, 0.9375f);
    return hop(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Shape shape, float t, float overshoot) {
    // Pins both ends exactly; Expo, for one, would otherwise start at 2^-10 instead of 0.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (shape) {
        case Shape::Sine: return 1 - std::cos(t * kPi / 2);
        case Shape::Quad:
        case Shape::Flash: return t * t;
        case Shape::Cubic: return t * t * t;
        case Shape::Quart: return t * t * t * t;
        case Shape::Quint: return t * t * t * t * t;
        case Shape::Expo: return std::exp2(10 * (t - 1));
        case Shape::Circ: return 1 - std::sqrt(1 - t * t);
        case Shape::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
        // Dips below 0 first: with an overshoot of 1.70158, t = 0.4 gives about -0.1.
        case Shape::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Shape::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

/// Folds the time into that many trips there and back.
float FoldIntoTrips(float time, float trips) {
    // Three trips at time 0.5 give phase 1.5, folded to 0.5. An even number of trips ends back at
    // 0.
    const float phase = std::fmod(time * std::max(1.0f, std::floor(trips)), 2.0f);
    return phase <= 1 ? phase : 2 - phase;
}

} // namespace

float Evaluate(Ease ease, float time, float strength) {
    if (ease >= Ease::InFlash) time = FoldIntoTrips(time, strength);
    if (ease == Ease::Linear || ease == Ease::Flash) return time;

    // OutCubic has index 7: 7 / 3 = 2 is Cubic, 7 % 3 = 1 is Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float t) { return EaseIn(static_cast<Shape>(index / 3), t, strength); };
    switch (static_cast<Direction>(index % 3)) {
        case Direction::In: return in(time);
        case Direction::Out: return 1 - in(1 - time);
        case Direction::InOut: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
    return time;
}

} // namespace engine

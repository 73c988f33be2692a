#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// The flight of a currency icon to its counter: it pulses in place, darts off and vanishes there.
class CurrencyFlyTweenBuilder : public Component {
public:
    /// Seconds into the flight at which the icon is at its target.
    float ReachTime() const { return timeFly + timeJamk * (static_cast<float>(jamkScales.size()) - 1); }
    /// The caller destroys the icon.
    Tween BuildFlyTween(const Ref<Node>& fly, const Ref<SpriteRenderer>& sr, const Ref<Node>& target) const;

private:
    float timeJamk = 0;
    float timeFly = 0;
    /// Of the vanishing.
    float timeScale = 0;
    float scaleFly = 1;
    float scaleOut = 1;
    /// The pulse; the flight begins with its last step.
    std::vector<Vec2> jamkScales;

    DESCRIBE(CurrencyFlyTweenBuilder, (Component), timeJamk, timeFly, timeScale, scaleFly, scaleOut, jamkScales)
};

} // namespace qb

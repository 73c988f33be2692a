#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

class GameItem;

/// The hop of a board item: an arc over the board with a stretch, a squash and a puff of fog where it lands.
class TweenerGIFly : public Component {
public:
    struct GIFlyParams {
        float time = 0;
        /// The arc's bulge and where it peaks, as shares of the distance. The item stretches until the peak.
        float extremumFactor = 0;
        float extremumDistance = 0;
        /// Its height at the stretch and at the squash.
        float amplitudeScale = 1;
        float minimizeScale = 1;
        /// How long the squash goes on after the landing.
        float afterFallBonusTime = 0;
        float normalizeTime = 0;
        Ease flyCurve = Ease::OutQuad;

        DESCRIBE(GIFlyParams, (), time, extremumFactor, extremumDistance, amplitudeScale, minimizeScale,
                 afterFallBonusTime, normalizeTime, flyCurve)
    };

    Tween CreateFlyTween(const Ref<GameItem>& gi, Vec2 a, Vec2 b) const;

private:
    Sequence StretchAndSquash(const Ref<Node>& item, Vec2 landing) const;

    GIFlyParams giFlyParams;

    DESCRIBE(TweenerGIFly, (Component), giFlyParams)
};

} // namespace qb

/*
 * Builds the hop of a board item as one sequence with two parallel tracks: the path along the
 * curve, and the scale changes that also set off the fog.
 */
#include "board/effects/tweener_gi_fly.hpp"

#include "board/effects/tweener_master.hpp"
#include "board/field/game_item.hpp"
#include "ui/tweens/flights.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(TweenerGIFly);

Tween TweenerGIFly::CreateFlyTween(const Ref<GameItem>& gi, Vec2 a, Vec2 b) const {
    const GIFlyParams& fly = giFlyParams;
    const Ref<SpriteRenderer> icon = gi->IconRenderer();
    // The order rises as the tween is built, and completion subtracts the same amount, so a change
    // made in between survives.
    icon->sortingOrder += GameItem::FlyOrderBonus;
    const Tween arc =
        EasyBezierTweener::DoBezier(gi->GetNode(), a, b, fly.time, fly.extremumFactor, fly.extremumDistance, 1);
    return Tweens::NewSequence()
        .Append(arc.SetEase(fly.flyCurve))
        .Join(StretchAndSquash(gi->GetNode(), b))
        .OnComplete({icon, [icon] { icon->sortingOrder -= GameItem::FlyOrderBonus; }});
}

Sequence TweenerGIFly::StretchAndSquash(const Ref<Node>& item, Vec2 landing) const {
    const GIFlyParams& fly = giFlyParams;
    // With time 0.5, extremumDistance 0.6 and afterFallBonusTime 0.1, the stretch takes 0.3 and
    // the squash 0.5 - 0.3 + 0.1 = 0.3, so the fog comes 0.1 after the arc's end.
    const float stretchTime = fly.time * fly.extremumDistance;
    const float squashTime = fly.time - stretchTime + fly.afterFallBonusTime;
    return Tweens::NewSequence()
        .Append(TweenDoScale(item, Vec2{1, fly.amplitudeScale}, stretchTime).SetEase(Ease::InOutSine))
        .Append(TweenDOScaleY(item, fly.minimizeScale, squashTime).SetEase(Ease::InOutSine))
        .AppendCallback({this, [landing] { TweenerMaster::DropFogCreator()->CreateFog(landing); }})
        .Append(TweenDoScale(item, 1, fly.normalizeTime).SetEase(Ease::InOutSine));
}

} // namespace qb

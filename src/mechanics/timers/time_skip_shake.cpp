/*
 * Builds one tween sequence in which an item's picture jumps about while its body swells, and then
 * both settle back.
 */
#include "mechanics/timers/time_skip_shake.hpp"

#include "board/field/game_item.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

using namespace TweenHelper;

void TimeSkipShake::Play(const Ref<GameItem>& item) const {
    constexpr float kSettleTime = 0.3f;
    // The picture moves and not the item, which the player may pick up at any moment.
    const Ref<Node> picture = item->IconRenderer()->GetNode();
    const Ref<Node> body = item->GetNode();
    // Has to precede the reading of the rest position: a shake still under way would have the
    // picture off its place, and the new one would settle it there.
    Tweens::Kill(item, true);
    const Vec2 rest = picture->LocalPosition();

    // The coordinates in the seed keep neighbours shaken in the same frame from jumping alike.
    RandomStream random(Time::Frame() + item->Coordinates().x * 31 + item->Coordinates().y);
    const Sequence shake = Tweens::NewSequence().SetTarget(item);
    for (int i = 0; i < amountDrig; ++i) {
        const Vec2 jump{random.Range(-radius, radius), random.Range(0.0f, radius * deltaPositionY)};
        shake.Append(TweenDOLocalMove(picture, rest + jump, timeDrig));
    }
    // Inserted at 0, the swelling runs beside the jumps: 20 * 0.05 = 1 second by default, then 0.3
    // to settle.
    shake.Insert(0, TweenDoScale(body, endSize, timeDrig * static_cast<float>(amountDrig)))
        .Append(TweenDoScale(body, 1, kSettleTime).SetEase(Ease::InBack))
        .Join(TweenDOLocalMove(picture, rest, kSettleTime).SetEase(Ease::InBack));
    item->AppendOuterTween(shake);
}

} // namespace qb

/*
 * Animates a task board in and out by scale and fits its picture to a square.
 */
#include "meta/decoration/room_object_bord.hpp"

#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(RoomObjectBord);

void RoomObjectBord::DoActive(bool active) {
    // An unfinished shrink would otherwise hide the board after it was told to grow.
    m_ActivateTween.Kill();
    SetActive(true);
    m_ActivateTween = TweenHelper::TweenDoScale(GetNode(), active ? 1 : 0, ACTIVATE_TIME).SetLink(this);
    if (active) {
        m_ActivateTween.SetEase(Ease::OutBack);
    } else {
        m_ActivateTween.OnComplete({this, [this] { SetActive(false); }});
    }
}

void RoomObjectBord::SetSprite(std::shared_ptr<Sprite> sprite) {
    // With imageSize 1, a 2 by 4 sprite is scaled by 1 / 4, so its longer side becomes 1.
    if (sprite) taskImage->GetNode().SetLocalScale(imageSize / std::max(sprite->WorldSize().x, sprite->WorldSize().y));
    taskImage->sprite = std::move(sprite);
}

} // namespace qb

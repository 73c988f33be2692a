/*
 * Moves, scales and tints the portrait and name plate on one side of a dialog. Sliding on or off
 * the screen uses one tween handle and the change of size another, so either can be restarted by
 * itself. Each method that starts such a tween kills its predecessor first and returns the new
 * one, which the caller can place in a longer sequence.
 */
#include "meta/dialogs/dialog_character.hpp"

#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(DialogCharacter);

void DialogCharacter::OnDisable() {
    // The plate may be missing here, so it is tested, unlike in OnEnable.
    if (nameBlock) nameBlock->SetActive(false);
}

void DialogCharacter::Prepare() {
    SetActive(true);
    PlaceAt(anchors.hidden);
    nameBlock->GetNode().SetLocalScale(0);
    image->GetNode().SetLocalScale(smallScale);
}

void DialogCharacter::SetCharacter(std::shared_ptr<Sprite> sprite, std::string name) {
    image->sprite = std::move(sprite);
    nameText->text = std::move(name);
}

Tween DialogCharacter::DoVisible(bool visible) {
    m_IsVisible = visible;
    m_VisibleTween.Kill();
    // A killed slide leaves the portrait partway, so it is first put at the end opposite to its
    // goal.
    PlaceAt(visible ? anchors.hidden : anchors.normal);
    return m_VisibleTween = Tweens::NewSequence()
                                .Append(MoveTo(visible ? anchors.normal : anchors.hidden))
                                .Join(TweenHelper::TweenDoScale(nameBlock->GetNode(), visible ? 1 : 0, visibleTime));
}

Tween DialogCharacter::DoBig(bool isBig) {
    m_SizeTween.Kill();
    const Color tint = isBig ? Color{} : smallTint;
    return m_SizeTween = Tweens::NewSequence()
                             .Append(TweenHelper::TweenDoScale(image->GetNode(), isBig ? 1 : smallScale, sizeTime))
                             .Join(TweenHelper::TweenDOColor(image, tint, sizeTime))
                             .Join(TweenHelper::TweenDOColor(nameBlock, tint, sizeTime))
                             .Join(TweenHelper::TweenDOFade(nameGroup, isBig ? 1 : listenerNameAlpha, sizeTime));
}

// Counts as visible throughout, since it ends on the screen. With visibleTime at 0.4 the picture
// changes at 0.4 seconds and the portrait is back at 0.8.
Tween DialogCharacter::DoSwap(Callback<> swap) {
    m_IsVisible = true;
    m_VisibleTween.Kill();
    PlaceAt(anchors.normal);
    return m_VisibleTween = Tweens::NewSequence()
                                .Append(MoveTo(anchors.hidden))
                                .Join(DoBig(false))
                                .AppendCallback(std::move(swap))
                                .Append(MoveTo(anchors.normal))
                                .Join(TweenHelper::TweenDoScale(nameBlock->GetNode(), 1, visibleTime));
}

void DialogCharacter::PlaceAt(const Ref<Node>& anchor) const {
    image->GetNode().SetAnchoredPosition(anchor->AnchoredPosition());
}

Tween DialogCharacter::MoveTo(const Ref<Node>& anchor) const {
    // Slows down on arriving and speeds up on leaving.
    return TweenHelper::TweenDOAnchorPos(image->GetNode(), anchor->AnchoredPosition(), visibleTime)
        .SetEase(anchor == anchors.normal ? Ease::OutCubic : Ease::InCubic);
}

} // namespace qb

/*
 * Grows a glow behind an item and shrinks it away again after its lifetime or when the item is
 * dragged, while removal of the item destroys it at once. The growing or shrinking tween and the
 * lifetime timer are held separately and killed together before either ending.
 */
#include "board/effects/new_item_hightlight.hpp"

#include "board/field/game_item.hpp"
#include "framework/util/transform_ex.hpp"

namespace qb {

using TweenHelper::TweenDoScale;

REGISTER(NewItemHightlight);

Ref<NewItemHightlight> NewItemHightlight::Create(const Ref<Node>& parent) {
    const auto highlight = Instantiate<NewItemHightlight>("Effects/NewItemHighlight", parent);
    TransformEx::SetDefault(highlight->GetNode());
    return highlight;
}

void NewItemHightlight::Remove() {
    KillTweens();
    m_Tween = TweenDoScale(GetNode(), 0, showTime);
    if (!m_Target) return;
    // Stops another drag from restarting the shrink. The removal subscription stays, so an item
    // removed meanwhile still takes the glow with it.
    m_Target->OnBecomeDrag.UnsubscribeAll(this);
    m_Tween.OnComplete({&GetNode(), &Node::Destroy});
}

void NewItemHightlight::ForceFemove() {
    Log::Info("ForceRemove!");
    KillTweens();
    GetNode().Destroy();
}

void NewItemHightlight::Start() {
    GetNode().SetLocalScale(0);
    m_Tween = TweenDoScale(GetNode(), 1, showTime);
    m_Target = GetNode().GetComponentInParent<GameItem>();
    if (!m_Target) return;
    m_Target->OnBecomeDrag.Subscribe(this, &NewItemHightlight::Remove);
    m_Target->OnRemoving.Subscribe(this, &NewItemHightlight::ForceFemove);
    m_LifeTween = Tweens::DelayedCall(lifeTime, {this, &NewItemHightlight::Remove});
}

void NewItemHightlight::KillTweens() {
    m_Tween.Kill();
    m_LifeTween.Kill();
}

} // namespace qb

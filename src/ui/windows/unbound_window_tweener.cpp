/*
 * Builds one sequence for a large window's entrance or exit. RunTween kills the previous sequence,
 * adds the title and backdrop from time 0, then places each item's pop by its priority. A lone
 * item pops at time 0, without the curve, the first delay or the ignore flag.
 */
#include "ui/windows/unbound_window_tweener.hpp"

#include "engine/ui/image.hpp"

namespace qb {

using namespace TweenHelper;

namespace {

constexpr float kSettleTime = 0.18f;
constexpr float kFirstPopDelay = 0.15f;

} // namespace

REGISTER(UnboundWindowPopItem);
REGISTER(UnboundWindowTweener);

// Both directions swell to `scale` first and only then settle at 1 or shrink to 0.
Tween UnboundWindowPopItem::DoPop(bool isShow) {
    GetNode().SetLocalScale(isShow ? 0 : 1);
    return Tweens::NewSequence()
        .Append(TweenDoScale(GetNode(), scale, scaleTime).SetEase(Ease::OutSine))
        .Append(TweenDoScale(GetNode(), isShow ? 1 : 0, kSettleTime).SetEase(Ease::InSine));
}

Tween UnboundWindowTweener::RunTween(bool direct, const Items& items, bool titleAndBack) {
    Items living = items;
    // Empty references go first, since the count decides the layout and the items are used
    // unchecked afterwards.
    std::erase(living, Ref<UnboundWindowPopItem>());

    m_ShowTween.Kill();
    m_ShowTween = Tweens::NewSequence();
    if (titleAndBack) JoinTitleAndBack(direct, living.size() > 1 ? time + living.front()->SizeTime() : time);
    if (living.size() == 1) {
        m_ShowTween.Insert(0, living.front()->DoPop(direct));
    } else {
        InsertPops(direct, living);
    }
    return m_ShowTween;
}

void UnboundWindowTweener::AddPopItem(const Ref<UnboundWindowPopItem>& popItem) {
    if (std::find(popItems.begin(), popItems.end(), popItem) == popItems.end()) popItems.push_back(popItem);
}

void UnboundWindowTweener::JoinTitleAndBack(bool direct, float fadeTime) const {
    if (titlePP.HasPoints()) {
        // The title jumps to the end its walk starts from, wherever an earlier animation left it.
        direct ? titlePP.ToStart() : titlePP.ToEnd();
        m_ShowTween.Insert(0, titlePP.DoWalk(time, direct));
    }
    if (back) m_ShowTween.Insert(0, TweenDOFade(back, direct ? backFade : 0, fadeTime).SetEase(Ease::InSine));
}

void UnboundWindowTweener::InsertPops(bool direct, const Items& items) const {
    // Starting at 1 keeps the division below valid when the priorities are all 0. Ignored items
    // still count towards the highest.
    int highest = 1;
    for (const Ref<UnboundWindowPopItem>& item : items) highest = std::max(highest, item->priority);
    for (const Ref<UnboundWindowPopItem>& item : items) {
        if (item->isIgnored) continue;
        const float share = static_cast<float>(item->priority) / static_cast<float>(highest);
        const float showStart = popCurve.Evaluate(share) * time + kFirstPopDelay;
        // With `time` 0.6 and a curve value of 0.5, an item starts at 0.45 on show and at 0.15 on
        // hide. A curve value of 1 gives -0.15 on hide, which becomes 0.
        m_ShowTween.Insert(std::max(direct ? showStart : time - showStart, 0.0f), item->DoPop(direct));
    }
}

} // namespace qb

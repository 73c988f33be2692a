/*
 * Blinks a frame with one looping sequence of fades, while the sprite and image versions supply
 * how an alpha is faded or set. A builder instantiates sprite frames and remembers them, so that
 * it can stop and destroy those that are still there.
 */
#include "ui/effects/fade_frame.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"

namespace qb {

REGISTER(FadeFrameSR);
REGISTER(FadeFrameUI);
REGISTER(FadeFrameTweenBuilder);

void FadeFrameBase::StartGlow(int loops) {
    // Besides ending an earlier blink, this throws when there are no alphas, before the loop below
    // reads them, and sets the last alpha, from which the first fade starts.
    StopGlow();
    m_Tween = Tweens::NewSequence();
    for (const float alpha : prm->alphas) m_Tween.Append(FadeTo(alpha, prm->time));
    if (loops > 0) m_Tween.AppendInterval(prm->delay);
    m_Tween.SetLoops(loops).SetLink(this).OnComplete({this, &FadeFrameBase::AtGlowEnd});
}

void FadeFrameBase::StopGlow() {
    if (!prm || prm->alphas.empty()) throw Error("the fade frame {} has no alphas", GetNode().Path());
    m_Tween.Kill();
    SetAlpha(prm->alphas.back());
}

void FadeFrameBase::Start() {
    if (glowAtStart) StartGlow();
}

void FadeFrameSR::SetAlpha(float alpha) { view->color.a = alpha; }

void FadeFrameUI::SetAlpha(float alpha) { view->color.a = alpha; }

Ref<FadeFrameSR> FadeFrameTweenBuilder::CreateFadeFrame(int loops) {
    // Frames with a finite number of loops destroy themselves, so entries that have become null
    // are dropped before the list grows.
    std::erase(m_CreatedList, Ref<FadeFrameSR>());
    const Ref<FadeFrameSR> frame = m_CreatedList.emplace_back(Instantiate(frameTemplate));
    frame->StartGlow(loops);
    return frame;
}

void FadeFrameTweenBuilder::StopAllFadeFrames() {
    for (const Ref<FadeFrameSR>& frame : std::exchange(m_CreatedList, {})) {
        if (!frame) continue;
        frame->StopGlow();
        frame->GetNode().Destroy();
    }
}

} // namespace qb

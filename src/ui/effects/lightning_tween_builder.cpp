/*
 * Runs the endless back-and-forth tweens of an aura, its dots, an optional energy sign and an
 * optional target, and holds them in one list. A rebuild ends the running tweens, resets the poses
 * and only then creates new ones, because each loop swings from the pose in which it starts. The
 * last target and energy flag are remembered, so that showing the effect again can repeat it.
 */
#include "ui/effects/lightning_tween_builder.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace qb {

using namespace TweenHelper;

namespace {

constexpr float kTargetSettleTime = 0.5f;

Sequence BackAndForth(Ease ease) {
    return Tweens::NewSequence().SetLoops(Tween::kForever, LoopType::Yoyo).SetEase(ease);
}

} // namespace

REGISTER(LightningTweenBuilder);

Tween SizeTweenInfo::BuildTween() const {
    return BackAndForth(ease).Join(TweenDoScale(sr->GetNode(), size, time)).Join(TweenDOFade(sr, alpha, time));
}

Tween TargetTweenInfo::BuildTween(const Ref<Node>& target) const {
    // The yoyo returns to the scale at which it began, so that scale has to be 1. With a size of
    // 1.1 the target swings between 1 and 1.1.
    target->SetLocalScale(1);
    return BackAndForth(ease).Join(TweenDoScale(target, size, time)).SetLink(target);
}

Tween RoamTweenInfo::BuildTween() const { return BackAndForth(ease).Join(TweenDOLocalMove(roamer, position, time)); }

void LightningTweenBuilder::BuildTween(const Ref<Node>& target, bool withEnergy) {
    // SetDefault resets the cached target, so the new one must be stored before that call.
    m_CacedTarget = target;
    m_CacedFlag = withEnergy;
    Kill();
    SetDefault();

    energyInfo.sr->SetActive(withEnergy);
    if (withEnergy) m_Tweens.push_back(energyInfo.BuildTween());
    m_Tweens.push_back(auraInfo.BuildTween());
    if (target) m_Tweens.push_back(targetInfo.BuildTween(target));
    for (const SizeTweenInfo& dot : dotsSizeInfo) m_Tweens.push_back(dot.BuildTween());
    for (const RoamTweenInfo& dot : dotsRoamInfo) m_Tweens.push_back(dot.BuildTween());
}

void LightningTweenBuilder::SetVisible(bool visible) {
    SetActive(visible);
    if (visible) return BuildTween(m_CacedTarget, m_CacedFlag);

    // The scale is read before Kill, which completes the tweens, and is put back afterwards. The
    // settling thus begins at the size last seen, such as 1.07, without a jump.
    const Vec2 scale = m_CacedTarget ? m_CacedTarget->LocalScale() : Vec2{1};
    Kill();
    if (!m_CacedTarget) return;
    m_CacedTarget->SetLocalScale(scale);
    TweenDoScale(m_CacedTarget, 1, kTargetSettleTime).SetLink(m_CacedTarget);
}

void LightningTweenBuilder::Kill() {
    for (const Tween& tween : std::exchange(m_Tweens, {})) tween.Complete();
}

void LightningTweenBuilder::SetDefault() {
    if (m_CacedTarget) m_CacedTarget->SetLocalScale(1);
    energyInfo.sr->GetNode().SetLocalScale(1);
    auraInfo.sr->GetNode().SetLocalScale(1);
    for (std::size_t index = 0; index < dotsSizeInfo.size(); ++index) {
        // Both lists go by the same index, and at() throws when there are fewer roam entries than
        // size entries.
        const RoamTweenInfo& roam = dotsRoamInfo.at(index);
        SpriteRenderer& dot = *dotsSizeInfo[index].sr;
        roam.roamer->SetLocalPosition({});
        dot.color.a = 1;
        dot.GetNode().SetLocalScale(1);
        dot.GetNode().SetLocalPosition(roam.position);
    }
}

void LightningTweenBuilder::OnDestroy() {
    for (const Tween& tween : m_Tweens) tween.Kill();
}

} // namespace qb

/*
 * Supplies the moving pieces of the order completion window: item cards, their ghosts and the
 * title. A ghost is reset by Prepare, then DoShow, DoJump, DoHideGlow and DoFly each build one
 * tween of its course, with times and eases from the config. A card hands its sprite to its ghost,
 * and the title chooses one word type for both its arc and its stars.
 */
#include "meta/orders/task_complete_parts.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/localization.hpp"
#include "engine/core/unicode.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/tweens/flights.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

using namespace TweenHelper;

namespace {

constexpr std::size_t kLongestShortTitle = 10;

/// Up and down again on a parabola.
Tween DoHop(const Ref<Node>& node, float height, float time) {
    // The resting place is read once, when the hop is built, and each step is measured from it, so
    // errors do not add up. A height of 40 gives 30 at a quarter of the way, 40 at half and 0 at
    // the end.
    const auto place = [node, height, rest = node->LocalPosition()](float share) {
        node->SetLocalPosition(rest + Vec2{0, 4 * height * share * (1 - share)});
    };
    return Tweens::Between(0, 1, time, {node, place});
}

} // namespace

REGISTER(TaskCompleteGhost);
REGISTER(TaskCompleteWindowItem);
REGISTER(StarPositionAdapter);
REGISTER(TaskCompleteTitle);

// Undoes what the last flight left behind: the shrunken node, the faded images and the glow scaled
// to 0. It leaves the ghost invisible until DoShow.
void TaskCompleteGhost::Prepare() const {
    GetNode().SetLocalScale(1);
    for (const Ref<Image>& image : {glow, icon}) {
        image->color.a = 0;
        image->GetNode().SetLocalScale(1);
    }
    // A random start keeps the glows of several ghosts from turning in step.
    glow->GetNode().SetLocalRotation(Random::Range(0.0f, 360.0f));
}

Tween TaskCompleteGhost::DoShow(float time) {
    SetActive(true);
    return Tweens::NewSequence().Join(TweenDOFade(glow, 1, time)).Join(TweenDOFade(icon, 1, time));
}

Tween TaskCompleteGhost::DoHideGlow(const TaskCompleteTweenConfig& config) const {
    return Tweens::NewSequence()
        .Join(TweenDOFade(glow, 0, config.ghostsGlowUnscaleTime).SetEase(config.ghostsGlowUnscaleEase))
        .Join(TweenDoScale(glow->GetNode(), 0, config.ghostsGlowUnscaleTime).SetEase(config.ghostsGlowUnscaleEase));
}

Tween TaskCompleteGhost::DoJump(const TaskCompleteTweenConfig& config) const {
    const Sequence jump = Tweens::NewSequence();
    for (const auto& [scale, time] : config.jumpParams) jump.Append(TweenDoScale(icon->GetNode(), scale, time));
    // The hop is inserted at its own delay, so it runs beside the chain of scales and not after
    // it. One moves the icon and the other scales it, so they do not clash.
    return jump.Insert(
        config.ghostSingleJumpDelay,
        DoHop(icon->GetNode(), config.ghostJumpForce, config.ghostJumpTime).SetEase(config.ghostJumpEase));
}

// Both ends of the path are read when the tween is built, so build it once the ghost and the
// target stand in their places.
Tween TaskCompleteGhost::DoFly(const Ref<Node>& target, const TaskCompleteTweenConfig& config) const {
    const float time = config.flyAwayTime;
    const Tween path = EasyBezierTweener::DoBezier(GetNode(), GetNode().Position(), target->Position(), time,
                                                   config.flyAwayExtremumFactor, config.flyAwayExtremumDistance,
                                                   config.flyAwayDirection);
    // The target swells for half of the time and returns to 1 in the other half. It is joined to
    // the last fade, so it answers the landing and not the take-off.
    const Sequence ping = Tweens::NewSequence()
                              .Append(TweenDoScale(target, config.coreButtonScaleValue, config.coreButtonScaleTime / 2))
                              .Append(TweenDoScale(target, 1, config.coreButtonScaleTime / 2));
    return Tweens::NewSequence()
        .Append(path.SetEase(config.flyAwayEase))
        .Join(TweenDoScale(GetNode(), config.flyAwayEndScale, time).SetEase(config.flyAwayEndScaleEase))
        .Join(TweenDOFade(icon, config.flyAwayEndAlpha, time).SetEase(config.flyAwayEndAlphaEase))
        .AppendCallback({kNoOwner, [] { SoundController::Play("collect"); }})
        .Append(TweenDOFade(icon, 0, config.flyAwayPostFadeTime).SetEase(config.flyAwayPostFadeEase))
        .Join(ping);
}

void TaskCompleteGhost::Update() {
    // Scaled by the frame's time, so the speed does not depend on the frame rate.
    glow->GetNode().SetLocalRotation(glow->GetNode().LocalRotation() + GlowRotateSpeed * Time::Delta());
}

void TaskCompleteWindowItem::SetItem(const GIKey& key) const {
    // Set before the ghost, which takes its sprite from this image.
    iconImage->sprite = IconProvider::GetGISprite(key);
    nameLabel->text = key.LocalizedName();
    levelLabel->text = fmt::format("{0} {1}", Localize("level"), key.id);
    ghost->SetSprite(iconImage->sprite);
    SetActive(true);
}

void TaskCompleteWindowItem::SetEmpty() const {
    // The ghost is a separate object with its own active state, so its old sprite is cleared as
    // well as the card hidden.
    ghost->SetSprite(nullptr);
    SetActive(false);
}

void StarPositionAdapter::Adaptate(WordType wordType) const {
    const auto preset = std::ranges::find(m_StarPositions, wordType, &StarPosition::m_WordType);
    // With no preset for the word type the star stays where it was.
    if (preset == m_StarPositions.end()) return Log::Error("starPosition was not found");
    GetNode().SetAnchoredPosition(preset->m_Position);
    GetNode().SetLocalRotation(preset->m_Rotation);
}

void TaskCompleteTitle::Set() const {
    m_Text->text = ToLower(Localize(m_LocalizationKey)) + "!";
    // The exclamation mark counts too: nine letters make 10 and stay short, ten make 11 and are
    // long. Characters are counted, not bytes, so that letters outside ASCII count once.
    const WordType wordType = CharacterCount(m_Text->text) > kLongestShortTitle ? WordType::Long : WordType::Short;
    m_LogoAdapter->Adaptate(wordType, m_ArcText);
    for (const Ref<StarPositionAdapter>& star : m_StarPositionAdapters) star->Adaptate(wordType);
}

} // namespace qb

/*
 * Builds one tween sequence that plays a level-up: the dimmer and title come in, the number
 * changes among fireworks, the title leaves, and the rewards appear and fly off. BuildTween resets
 * the scene and fills m_ActiveImages before it calls the part builders, because two of them read
 * that list while they build. The parts are timed by offsets from their own start, and the last
 * three run side by side. SetDefault both prepares a show and clears up after it, so shows can
 * follow one another.
 */
#include "economy/levels/level_up_tween_builder.hpp"

#include "board/field/icon_provider.hpp"
#include "framework/startup/scene_controller.hpp"
#include "services/testing/testing_flags.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

using namespace HandyTweens;
using namespace TweenHelper;

REGISTER(LevelUpTweenBuilder);

namespace {

/// The board's camera sees about this many times more of the world than the room's.
constexpr float kBoardFireworkScale = 5;

Ref<Node> HolderOf(const Ref<Image>& light) { return light->GetNode().Parent(); }

void PutOut(const Ref<Image>& light) {
    HolderOf(light)->SetLocalScale(0);
    light->color.a = 0;
}

/// Fades and scales a light together, to 1 or to 0.
Sequence DoLight(const Ref<Image>& light, float strength, float time) {
    return Tweens::NewSequence()
        .Append(TweenDOFade(light, strength, time))
        .Join(TweenDoScale(HolderOf(light), strength, time));
}

} // namespace

Sequence LevelUpTweenBuilder::BuildTween(int oldLevel, int newLevel,
                                         const std::vector<std::shared_ptr<Sprite>>& rewardSprites) {
    SetDefault();
    levelLabel->text = std::to_string(oldLevel);
    // The slots must be filled before the parts are built below. More sprites than reward images
    // or lights make at() throw.
    for (std::size_t i = 0; i < rewardSprites.size(); ++i) ShowRewardSlot(i, rewardSprites[i]);
    root->SetActive(true);

    const Sequence show = Tweens::NewSequence().SetLink(this).OnComplete({this, &LevelUpTweenBuilder::SetDefault});
    show.Append(TweenDOFade(back, config.windowFade, config.windowFadeTime));
    // Even when only the dimmer's fade is played, completion goes through SetDefault, so the root
    // is switched off again.
    if (TestingFlags::GetValue("SkipMetaAnimations")) return show;
    // Append waits for all before it, while Join starts with the last appended part, so the
    // lights, the rewards and the final fade count their delays from the same moment.
    return show.Append(BuildStartTween(newLevel))
        .Append(BuildHideTitleTween())
        .Append(BuildRewardShowTween())
        .Append(BuildLightFadeTween())
        .Join(BuildAllRewardsFlyAwayTween())
        .Join(BuildFinishTween());
}

void LevelUpTweenBuilder::SetDefault() {
    root->SetActive(false);
    // The fly-away part switches the layout off, so each show has to begin with it back on.
    rewardsLayout->SetEnabled(true);
    back->color.a = 0;
    title->SetLocalScale(0);
    coin->SetLocalScale(0);
    levelLabel->GetNode().SetLocalScale(0);
    PutOut(glow);
    captions->SetLocalScale(0);
    for (const Ref<Image>& light : lights) {
        PutOut(light);
        HolderOf(light)->SetActive(false);
    }
    for (const Ref<Image>& image : rewardImages) image->SetActive(false);
    m_ActiveImages.clear();
}

void LevelUpTweenBuilder::DEV_Show() {
    using IconProvider::GetGISprite;
    BuildTween(1, 2, {GetGISprite({1, "Tree"}), GetGISprite({1, "XpStar"}), GetGISprite({1, "Pots"})});
}

void LevelUpTweenBuilder::Start() {
    config.coinFireworks.OnFireworkCreated.Subscribe(this, [](const Ref<Node>& firework) {
        // Checked for each firework, so the same component serves in either scene. The position
        // grows with the size, which spreads the bursts out from the world's origin: (1, 2)
        // becomes (5, 10).
        if (!SceneController::IsCoreNow()) return;
        firework->SetLocalScale(kBoardFireworkScale);
        firework->SetPosition(firework->Position() * kBoardFireworkScale);
    });
}

void LevelUpTweenBuilder::ShowRewardSlot(std::size_t index, std::shared_ptr<Sprite> sprite) {
    const Ref<Image> image = m_ActiveImages.emplace_back(rewardImages.at(index));
    image->sprite = std::move(sprite);
    image->GetNode().SetLocalScale(0);
    image->SetActive(true);
    HolderOf(lights.at(index))->SetActive(true);
}

Sequence LevelUpTweenBuilder::BuildStartTween(int newLevel) {
    return Tweens::NewSequence()
        .Append(DoOverscaleShow(title, config.titleShowInfo))
        .Join(DoOverscaleShow(coin, config.levelShowInfo))
        .Join(DoOverscaleShow(levelLabel->GetNode(), config.levelShowInfo))
        .AppendInterval(config.levelChangeMainDelay)
        .Append(BuildLevelChangeTween(newLevel));
}

Sequence LevelUpTweenBuilder::BuildLevelChangeTween(int newLevel) {
    // The number's least scale doubles as the seconds after which it changes.
    const float changeTime = config.levelChangeLabelDelay + config.levelLabelScale.minScale;
    // Offsets run from the start of this part: with a label delay of 0.5 and a least scale of 0.75
    // the text changes at 1.25 seconds.
    return Tweens::NewSequence()
        .InsertCallback(0, {this, [this] { config.coinFireworks.Play(*this); }})
        .Insert(0, DoShakeScale(coin, config.levelBordScale))
        .Insert(config.levelChangeLabelDelay, DoShakeScale(levelLabel->GetNode(), config.levelLabelScale))
        .InsertCallback(changeTime, {this, [this, newLevel] { levelLabel->text = std::to_string(newLevel); }});
}

Sequence LevelUpTweenBuilder::BuildHideTitleTween() const {
    const auto shrink = [&](const Ref<Node>& node, float time) {
        return TweenDoScale(node, 0, time).SetEase(config.hideCurve);
    };
    const float coinDelay = config.prepareDelay + config.lcoinHideDelta;
    return Tweens::NewSequence()
        .Insert(config.prepareDelay, shrink(title, config.levelHideTime))
        .Insert(coinDelay, shrink(coin, config.lcoinHideTime))
        .Insert(coinDelay, shrink(levelLabel->GetNode(), config.lcoinHideTime));
}

Sequence LevelUpTweenBuilder::BuildRewardShowTween() const {
    const Sequence part = Tweens::NewSequence()
                              .Insert(0, DoLight(glow, 1, config.glowShowTime))
                              .Insert(0, TweenDoScale(captions, 1, config.glowShowTime));
    for (std::size_t i = 0; i < m_ActiveImages.size(); ++i) {
        // Each reward waits one delta longer than the one before: with a delay of 0.5 and a delta
        // of 0.2 the third pops in at 0.9 seconds.
        const float turn = config.rewardShowDelta * static_cast<float>(i);
        part.Insert(config.lightShowDelay + turn, DoLight(lights.at(i), 1, config.lightShowTime));
        part.Insert(config.rewardShowDelay + turn,
                    DoOverscaleShow(m_ActiveImages[i]->GetNode(), config.rewardShowInfo));
    }
    return part;
}

// The rewards leave from the last, while the lights go out from the first.
Sequence LevelUpTweenBuilder::BuildAllRewardsFlyAwayTween() const {
    const Sequence part = Tweens::NewSequence()
                              .AppendCallback({this, [this] { rewardsLayout->SetEnabled(false); }})
                              .AppendInterval(config.flyAwayDelay);
    const std::size_t count = m_ActiveImages.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<Node> reward = m_ActiveImages[count - 1 - i]->GetNode();
        const auto scale = [&](float to, float time) {
            return TweenDoScale(reward, to, time).SetEase(Ease::InOutSine);
        };
        // With three rewards, a delay of 1 and a delta of 0.1, reward 2 leaves at 1 second, reward
        // 1 at 1.1 and reward 0 at 1.2. The light is joined to the second scaling, so it starts to
        // go out only when the first has ended.
        part.Insert(config.flyAwayDelay + config.flyAwayDelta * static_cast<float>(i),
                    Tweens::NewSequence()
                        .Append(scale(config.flyAwayPreScaleValue, config.flyAwayPreScaleTime))
                        .Append(scale(0, config.flyAwaySmallScaleTime))
                        .Join(DoLight(lights.at(i), 0, config.lightShowTime)));
    }
    return part;
}

Tween LevelUpTweenBuilder::BuildLightFadeTween() const {
    return Tweens::NewSequence()
        .Insert(config.flyAwayDelay, DoLight(glow, 0, config.glowShowTime))
        .Insert(config.flyAwayDelay, TweenDoScale(captions, 0, config.glowShowTime));
}

Tween LevelUpTweenBuilder::BuildFinishTween() const {
    // The delay counts from the start of the fly-away, not from its end, so a short one lifts the
    // dimmer while rewards are still leaving.
    return Tweens::NewSequence().Insert(config.endFadeDelay, TweenDOFade(back, 0, config.endFadeTime));
}

} // namespace qb

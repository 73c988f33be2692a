#pragma once

#include "economy/levels/level_up_tween_config.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"

namespace qb {

/// The full-screen show of a level-up: the number changes among fireworks, then the rewards appear and leave.
class LevelUpTweenBuilder : public Component {
public:
    /// Starts the show. It resets itself when the sequence completes, with whatever the caller has appended.
    Sequence BuildTween(int oldLevel, int newLevel, const std::vector<std::shared_ptr<Sprite>>& rewardSprites);
    void SetDefault();
    /// For developers: a sample show that changes nothing.
    void DEV_Show();

private:
    void Start() override;
    void ShowRewardSlot(std::size_t index, std::shared_ptr<Sprite> sprite);

    Sequence BuildStartTween(int newLevel);
    Sequence BuildLevelChangeTween(int newLevel);
    Sequence BuildHideTitleTween() const;
    Sequence BuildRewardShowTween() const;
    Sequence BuildAllRewardsFlyAwayTween() const;
    Tween BuildLightFadeTween() const;
    Tween BuildFinishTween() const;

    Ref<Node> root;
    /// The dimmer, which also keeps taps from all that lies below.
    Ref<Image> back;
    Ref<Node> title;
    Ref<Node> coin;
    Ref<Text> levelLabel;
    // One of each for every reward that a level can have. A light is scaled through its parent, which is laid out like
    // the reward.
    std::vector<Ref<Image>> rewardImages;
    std::vector<Ref<Image>> lights;
    Ref<LayoutGroup> rewardsLayout;
    Ref<Image> glow;
    /// What the rewards are and where they wait: over the rewards and their lights, and shown while the glow is.
    Ref<Node> captions;
    LevelUpTweenConfig config;

    std::vector<Ref<Image>> m_ActiveImages;

    DESCRIBE(LevelUpTweenBuilder, (Component), root, back, title, coin, levelLabel, rewardImages, lights, rewardsLayout,
             glow, captions, config)
};

} // namespace qb

#pragma once

#include "liveops/battle_pass/battle_pass_animations.hpp"
#include "liveops/battle_pass/views/level_lots.hpp"

namespace qb {

class IBattlePassWindow;

/// How a completed level's mark lights up and how long the separator takes to sweep across its lot.
struct RewardAnimationConfig {
    float m_EndValueLightUpCompleteMark = 1;
    float m_TimeLightUpCompleteMark = 0.2f;
    /// After the burst starts, before the mark turns to its completed look.
    float m_TimeBeforeSwipeCompleteMark = 0.05f;
    float m_TimeWaitAfterBurstCompleteMart = 0.3f;
    float m_TimeSwipePanel = 1;

    DESCRIBE(RewardAnimationConfig, (), m_EndValueLightUpCompleteMark, m_TimeLightUpCompleteMark,
             m_TimeBeforeSwipeCompleteMark, m_TimeWaitAfterBurstCompleteMart, m_TimeSwipePanel)
};

namespace RewardAnimationSettingsGenerator {
std::shared_ptr<RewardAnimationSettings> Generate(IBattlePassWindow& window, int targetLotIndex,
                                                  Callback<> completeCallback);
} // namespace RewardAnimationSettingsGenerator

/// Marks an ordinary level just completed: its mark lights up and bursts, then the separator sweeps across the lot
/// while a copy of its old look is wiped away, and the strip follows the separator. Stopping it ends it as if it had
/// played out.
class RewardAnimator : public Component, public IRewardAnimator {
public:
    void Show(std::shared_ptr<RewardAnimationSettings> settings) override;
    void StopAimation() override { CompleteAnimation(); }
    bool IsPlaying() const { return m_Settings != nullptr; }

private:
    void OnDestroy() override { CompleteAnimation(); }

    void LightUp();
    void Burst();
    void Sweep();
    void CompleteAnimation();
    void CreateBurstEffect();
    void FollowSeparator() const;

    RewardAnimationConfig m_Config;
    Ref<Node> m_BurstTemplate;
    /// Copied for each run: the mark's own light must not reach other users of the material.
    std::shared_ptr<Material> m_LightUpMaterial;

    std::shared_ptr<RewardAnimationSettings> m_Settings;
    Sequence m_Sequence;
    Ref<Node> m_BurstEffect;

    DESCRIBE(RewardAnimator, (Component), m_Config, m_BurstTemplate, m_LightUpMaterial)
};

/// The start scroll's timing; the scene sets it all.
struct StartScrollAnimationConfig {
    float m_TimeScroll = 0;
    Curve m_ScrollCurve;
    float m_TimeStartDelay = 0;

    DESCRIBE(StartScrollAnimationConfig, (), m_TimeScroll, m_ScrollCurve, m_TimeStartDelay)
};

namespace StartScrollSettingsConfigurator {
/// Null without a window.
std::shared_ptr<StartScrollAnimationSettings> Configurate(IBattlePassWindow* window, Callback<> callback);
} // namespace StartScrollSettingsConfigurator

/// On the first look at a running event's pass, the whole strip runs past from its far end back to its start.
class StartScrollAnimator : public Component, public IStartScrollAnimator {
public:
    void Show(std::shared_ptr<StartScrollAnimationSettings> settings) override;
    void Stop() override { StopAimation(); }
    void StopAimation();
    bool IsPlaying() const { return m_Settings != nullptr; }

private:
    void OnDestroy() override { StopAimation(); }
    void CompleteAnimation();

    StartScrollAnimationConfig m_Config;

    std::shared_ptr<StartScrollAnimationSettings> m_Settings;
    Sequence m_Sequence;

    DESCRIBE(StartScrollAnimator, (Component), m_Config)
};

} // namespace qb

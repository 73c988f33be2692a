#pragma once

#include "engine/render/sprite.hpp"
#include "framework/prelude.hpp"
#include "liveops/rewards/currency_preset.hpp"

namespace qb {

class ICurrencyResolver;
class IContainerBattlePass;
class LevelLotBattlePass;
class RewardGhost;
class SpecialRewardPanel;

/// A run of the special panel, for an important level or a level past the last.
struct SpecialRewardAnimationSettings {
    std::vector<CurrencyPreset> m_CurrencyPresets;
    Ref<SpecialRewardPanel> m_SpecialRewardPanel;
    /// In reward order.
    std::vector<Ref<RewardGhost>> m_Ghosts;
    Callback<> m_CompleteCallback;
    /// The number that the panel shows first.
    int m_CurrentLevel = 0;
    std::shared_ptr<Sprite> m_EventPattern;
    Ref<ICurrencyResolver> m_CurrencyResolver;
    /// The event's pass button art, which grows on the panel and steps the level up.
    std::shared_ptr<Sprite> m_EventIcon;
};

/// A sweep across the lot of a level just reached.
struct RewardAnimationSettings {
    Ref<LevelLotBattlePass> m_LevelLot;
    Ref<IContainerBattlePass> m_LotsHolder;
    int m_TargetLotIndex = 0;
    Callback<> m_CompleteCallback;
};

/// The strip's scroll at the pass window's first opening.
struct StartScrollAnimationSettings {
    Ref<IContainerBattlePass> m_Container;
    Callback<> m_Callback;
};

class ISpecialRewardAnimator {
public:
    virtual void ShowAnimation(std::shared_ptr<SpecialRewardAnimationSettings> settings) = 0;
    /// Ends the run silently: its completion is not called.
    virtual void StopAnimation() = 0;

protected:
    ~ISpecialRewardAnimator() = default;
};

class IRewardAnimator {
public:
    virtual void Show(std::shared_ptr<RewardAnimationSettings> settings) = 0;
    /// Completes the run at once: its completion is called.
    virtual void StopAimation() = 0;

protected:
    ~IRewardAnimator() = default;
};

class IStartScrollAnimator {
public:
    virtual void Show(std::shared_ptr<StartScrollAnimationSettings> settings) = 0;
    virtual void Stop() = 0;

protected:
    ~IStartScrollAnimator() = default;
};

/// Starts and stops the pass's three animations. With an animator missing, a run completes at once.
class BattlePassAnimationsManager : public Component {
public:
    void ShowSpecialRewardAnimation(const std::shared_ptr<SpecialRewardAnimationSettings>& settings);
    void ShowRewardAnimation(const std::shared_ptr<RewardAnimationSettings>& settings);
    void ShowStartScroll(const std::shared_ptr<StartScrollAnimationSettings>& settings);
    void StopAnimatons();

private:
    Ref<ISpecialRewardAnimator> m_SpecialAnimator;
    Ref<IRewardAnimator> m_RewardAnimator;
    Ref<IStartScrollAnimator> m_StartScrollAnimator;

    DESCRIBE(BattlePassAnimationsManager, (Component), m_SpecialAnimator, m_RewardAnimator, m_StartScrollAnimator)
};

} // namespace qb

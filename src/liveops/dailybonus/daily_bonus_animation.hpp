#pragma once

#include "liveops/dailybonus/daily_bonus_window.hpp"
#include "liveops/rewards/currency_preset.hpp"

namespace qb::DailyBonus {

/// What the collect animation of the day just paid needs: where the reward flies, and what its counter runs between.
struct DailyBonusAnimationSettings {
    std::shared_ptr<TweenTimer> m_Timer;
    /// A currency's counter in the window; empty for an item, which flies to the pocket.
    Ref<Node> m_FlyTarget;
    std::optional<Vec2> m_FlyPoint;
    CurrencyPreset m_CurrencyPreset;
    bool m_IsCurrency = false;

    std::optional<Vec2> FlyTarget() const { return m_FlyTarget ? m_FlyTarget->Position() : m_FlyPoint; }
};

/// A day's reward peels off its lot and flies to its counter or to the pocket, and the lot is ticked.
class DailyLotAnimation : public Object {
public:
    DailyLotAnimation(Ref<DailyLot> lot, Ref<DailyBonusCurrencyLine> currencyLine,
                      std::shared_ptr<const DailyBonusAnimationSettings> settings);

    void PlayGetRewardAnimation();
    /// Leaves the lot as it stands, with its animated parts at rest.
    void Stop();

private:
    void AtStickerEnd();
    Tween BuildFlyReward();
    void ShowCounter(int value) const;
    void Finish();

    Ref<DailyLot> m_DailyLot;
    Ref<DailyBonusCurrencyLine> m_CurrencyLine;
    std::shared_ptr<const DailyBonusAnimationSettings> m_AnimationSettings;
    Tween m_Tween;
    Ref<Node> m_Ghost;
};

/// The window's animations, one at a time: a day's collect, and the end of the week, when the stickers cover the
/// lots again and their locks close.
class DailyBonusWindowAnimation : public Object {
public:
    explicit DailyBonusWindowAnimation(Ref<DailyBonusWindow> window) : m_Window(std::move(window)) {}

    void PlayGetRewardAnimation(int day, std::shared_ptr<const DailyBonusAnimationSettings> settings);
    void PlayHideRewardsAnimation(const std::shared_ptr<TweenTimer>& timer);
    /// Stops what plays; a cut-off end of the week leaves the lots as it would have.
    void Kill();

private:
    void AtHideRewardAnimationEnd();
    void SettleCycleEnd();

    Ref<DailyBonusWindow> m_Window;
    Tween m_Tween;
    std::shared_ptr<DailyLotAnimation> m_CurrentDailyLotAnimation;
    std::shared_ptr<TweenTimer> m_CycleEndTimer;
    bool m_IsCycleEnd = false;
};

} // namespace qb::DailyBonus

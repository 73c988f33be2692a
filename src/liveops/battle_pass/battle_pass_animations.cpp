/*
 * Passes each request to its animator or, where that reference is empty, logs a warning and calls
 * the completion callback itself, so that whoever waits for the animation still goes on. Settings
 * reach an animator as they are, null included.
 */
#include "liveops/battle_pass/battle_pass_animations.hpp"

namespace qb {

REGISTER(BattlePassAnimationsManager);

void BattlePassAnimationsManager::ShowSpecialRewardAnimation(
    const std::shared_ptr<SpecialRewardAnimationSettings>& settings) {
    if (m_SpecialAnimator) return m_SpecialAnimator->ShowAnimation(settings);
    Log::Warning("SpecialAnimator in BattlePassAnimationsManager is null");
    if (!settings) return Log::Warning("SpecialRewardAnimationSettings is null at ShowSpecialRewarAnimation");
    // Runs within this call, so the caller's completion code is entered before this method
    // returns.
    settings->m_CompleteCallback();
}

void BattlePassAnimationsManager::ShowRewardAnimation(const std::shared_ptr<RewardAnimationSettings>& settings) {
    if (m_RewardAnimator) return m_RewardAnimator->Show(settings);
    Log::Warning("RewardAnimatior in BattlePassAnimationsManager is null");
    if (settings) settings->m_CompleteCallback();
}

void BattlePassAnimationsManager::ShowStartScroll(const std::shared_ptr<StartScrollAnimationSettings>& settings) {
    if (m_StartScrollAnimator) return m_StartScrollAnimator->Show(settings);
    Log::Warning("StartScrollAnimator is null at BattlePassAnimationsManager.ShowStartScroll");
    if (!settings) {
        return Log::Warning("StartScrollAnimationSettings is null at BattlePassAnimationsManager.ShowStartScroll");
    }
    settings->m_Callback();
}

// Each animator is checked on its own, so a missing one does not keep the others running.
void BattlePassAnimationsManager::StopAnimatons() {
    if (m_SpecialAnimator) {
        m_SpecialAnimator->StopAnimation();
    } else {
        Log::Warning("SpecialAnimator in BattlePassAnimationsManager is null");
    }
    if (m_RewardAnimator) {
        m_RewardAnimator->StopAimation();
    } else {
        Log::Warning("RewardAnimatior in BattlePassAnimationsManager is null");
    }
    // A missing scroll animator is passed over without a warning here.
    if (m_StartScrollAnimator) m_StartScrollAnimator->Stop();
}

} // namespace qb

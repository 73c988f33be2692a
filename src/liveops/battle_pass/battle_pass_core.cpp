/*
 * Raises a level counter as points pass the containers' totals, and pays rewards as a separate
 * step. Adding points moves m_Level, while CollectRewards brings m_RewardsTakenLevel up to it, so
 * levels gained in between stay owed. Handlers have to be registered before collecting: a reward
 * without one is passed over, yet its level counts as paid.
 */
#include "liveops/battle_pass/battle_pass_core.hpp"

namespace qb::BattlePassCore {

BattlePassContainer::BattlePassContainer(int maxPoints, std::shared_ptr<const BattlePassReward> reward)
    : m_MaxPoints(maxPoints), m_BattlePassReward(std::move(reward)) {
    if (maxPoints < 0) Log::Warning("why bumber of points in container is negative?");
}

bool BattlePassMapRewards::Register(std::type_index rewardType, std::shared_ptr<IBattlePassHandler> handler) {
    if (!m_Resolver.try_emplace(rewardType, std::move(handler)).second) {
        Log::Warning("you try to register one more hadler with same reward. Operation canceled!");
        return false;
    }
    return true;
}

std::shared_ptr<IBattlePassHandler> BattlePassMapRewards::Resolve(std::type_index rewardType) const {
    const auto found = m_Resolver.find(rewardType);
    if (found != m_Resolver.end()) return found->second;
    Log::Warning("Cant resolve handler by key: {}", rewardType.name());
    return nullptr;
}

BattlePass::BattlePass(int points, int level, int rewardsTakenLevel, Containers containers)
    : m_Points(points), m_BattlePassContainers(std::move(containers)) {
    // Level is clamped first because it bounds the next line: with 5 containers, level 8 and taken
    // 9 both become 5.
    m_Level = std::clamp(level, 0, static_cast<int>(m_BattlePassContainers.size()));
    m_RewardsTakenLevel = std::clamp(rewardsTakenLevel, 0, m_Level);
}

void BattlePass::AddPoints(int points) {
    if (points < 0) Log::Info("why you try add negative points? Change error on info if its correct behavior");
    // Negative points are logged but still added. The level does not fall with them, as IsLevelUp
    // can only raise it.
    m_Points = SaturatingAdd(m_Points, points);
}

bool BattlePass::AddPointsWithAutoLevelUp(int points) {
    AddPoints(points);
    return IsLevelUp(m_Points);
}

bool BattlePass::IsLevelUp(int points) {
    if (m_BattlePassContainers.empty()) {
        Log::Info("Battle pass with no containers... So why you try level up?");
        return false;
    }
    const int count = static_cast<int>(m_BattlePassContainers.size());
    if (m_Level >= count) {
        Log::Info("Battle pass already at max level");
        return false;
    }
    // One call can gain several levels: totals 100, 250 and 450 with 300 points take level 0 to 2.
    // The climb stops at the first total not met.
    const int before = m_Level;
    while (m_Level < count && m_BattlePassContainers[m_Level]->IsComplete(points)) ++m_Level;
    return m_Level > before;
}

void BattlePass::CollectRewards() {
    // Level n sits at index n - 1, so taken 1 and level 3 pay indexes 1 and 2. A second call finds
    // nothing left.
    for (int index = m_RewardsTakenLevel; index < m_Level; ++index) Collect(*m_BattlePassContainers[index]);
    m_RewardsTakenLevel = m_Level;
}

void BattlePass::Collect(const IBattlePassContainer& container) const {
    const auto reward = container.GetReward();
    if (!reward) {
        Log::Warning("Попытка получить награду из IBattlePassContainer, но она null");
        return;
    }
    for (const auto& item : reward->GetRewards()) {
        // IReward is polymorphic, so typeid yields the object's exact class; a handler registered
        // for a base class is not found.
        if (const auto handler = m_MapRewards.Resolve(typeid(*item))) handler->Handle(item);
    }
}

} // namespace qb::BattlePassCore

/*
 * Resets the saved record of a pass and hands out its lists, which stay absent until a build or a
 * first use creates them.
 */
#include "liveops/battle_pass/battle_pass_data.hpp"

namespace qb {

REGISTER(BattlePassData);

// Both lists return to absent, not to empty, so GetAllSuccessPurchases gives null again until the
// next build.
void BattlePassData::Clear() {
    m_Levels.reset();
    m_AllSuccessPurchases.reset();
    m_WasMaxLevel = false;
    m_WasCompletedBattlePass = false;
    m_CountAdditionalRewards = 0;
    m_IsFirstEntry = true;
    m_EventTimer.reset();
}

std::vector<BattlePassLevelData>& BattlePassData::GetLevels() {
    if (!m_Levels) m_Levels.emplace();
    return *m_Levels;
}

void BattlePassData::AddAdditions(int count) {
    if (count > 0) m_CountAdditionalRewards = SaturatingAdd(m_CountAdditionalRewards, count);
}

std::vector<BattlePassPurchase>* BattlePassData::GetAllSuccessPurchases() {
    return m_AllSuccessPurchases ? &*m_AllSuccessPurchases : nullptr;
}

void BattlePassData::RemoveNullsFromPurchases() {
    if (m_AllSuccessPurchases)
        std::erase_if(*m_AllSuccessPurchases, [](const auto& bought) { return bought.key.Type().empty(); });
}

} // namespace qb

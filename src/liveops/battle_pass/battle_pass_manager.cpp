/*
 * Feeds the event's currency to the core track and repeats collection across rebuilt tracks until
 * no further level is recorded.
 */
#include "liveops/battle_pass/battle_pass_manager.hpp"

namespace qb {

BattlePassManager::BattlePassManager(std::shared_ptr<IBattlePassDataManager> dataManager)
    : m_DataManager(std::move(dataManager)), m_BattlePass(m_DataManager->GenerateBattlePass()) {}

bool BattlePassManager::AddCurrencyWithAutolevelup(int total) {
    // The core takes a difference: a total of 250 over 200 held points adds 50.
    return m_BattlePass->AddPointsWithAutoLevelUp(ToInt(static_cast<double>(total) - m_BattlePass->GetPoints()));
}

bool BattlePassManager::CollectRewards() {
    bool paid = false;
    for (;;) {
        const auto progress = [&] {
            return std::tuple(m_DataManager->GetLastCompletedLevel(), m_DataManager->GetWasMaxLevel(),
                              m_DataManager->GetCountAdditionalReards());
        };
        const auto before = progress();
        m_BattlePass->LevelUp();
        // Compared before collecting, while reached but unpaid levels still show.
        paid = paid || m_BattlePass->GetLevel() > m_BattlePass->GetRewardsTakenLevel();
        m_BattlePass->CollectRewards();
        // Read before UpdateDataStatuses, which can raise the threshold and hide that it was
        // reached.
        const bool isMax = m_DataManager->IsMaxLevel();
        m_DataManager->UpdateDataStatuses(m_BattlePass->GetLevel());
        // A turn that records nothing new would only repeat itself.
        if (!isMax || progress() == before) return paid;
        m_BattlePass = m_DataManager->GenerateBattlePass();
    }
}

} // namespace qb

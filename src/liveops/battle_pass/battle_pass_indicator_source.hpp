#pragma once

#include "engine/render/sprite.hpp"
#include "liveops/battle_pass/battle_pass_data.hpp"

namespace qb {

class EventResourceProvider;
class IBattlePassDataManager;

/// Marks the real-money lots not yet bought during a running pass, and grants the rest of the current level at a
/// lot's first purchase.
class BattlePassIndicatorSource {
public:
    BattlePassIndicatorSource(std::shared_ptr<IBattlePassDataManager> dataManager,
                              std::shared_ptr<const EventResourceProvider> eventResources, Callback<> successCallback)
        : m_DataManager(std::move(dataManager)),
          m_EventResources(std::move(eventResources)),
          m_SuccessCallback(std::move(successCallback)) {}

    static constexpr int m_IndicatorOrder = 10;
    int GetIndicatorsOrder() const { return m_IndicatorOrder; }
    std::shared_ptr<Sprite> TryShowIndicator(const InappKey& lotKey) const;
    void PurchaseSuccess(const InappKey& lotKey);

private:
    bool IsRunning() const;

    std::shared_ptr<IBattlePassDataManager> m_DataManager;
    std::shared_ptr<const EventResourceProvider> m_EventResources;
    Callback<> m_SuccessCallback;
};

} // namespace qb

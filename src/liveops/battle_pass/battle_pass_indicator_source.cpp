/*
 * Decides whether a store lot carries the indicator and records purchases made while the event is
 * in progress. Both paths use the purchase list in the saved record: a lot listed there loses its
 * indicator, and its later purchases raise a count without calling the callback.
 */
#include "liveops/battle_pass/battle_pass_indicator_source.hpp"

#include "liveops/battle_pass/battle_pass_data_manager.hpp"
#include "liveops/events/event_resource_provider.hpp"

namespace qb {

bool BattlePassIndicatorSource::IsRunning() const {
    const auto events = m_DataManager->GetEventData();
    return events && events->GetEventStatus() == EventStatus::inProgress;
}

std::shared_ptr<Sprite> BattlePassIndicatorSource::TryShowIndicator(const InappKey& lotKey) const {
    if (!IsRunning() || m_DataManager->GetWasMaxLevel()) return nullptr;
    const auto* purchases = m_DataManager->GetData() ? m_DataManager->GetData()->GetAllSuccessPurchases() : nullptr;
    // No list means that the pass has not been built yet, so nothing is marked.
    if (!purchases || std::ranges::find(*purchases, lotKey, &BattlePassPurchase::key) != purchases->end()) {
        return nullptr;
    }
    if (!m_EventResources) {
        Log::Warning(
            "ResourceProvider оказался null при попытке загрузить иконку индикатора, в "
            "BattlePassIndicatorSource");
        return nullptr;
    }
    return m_EventResources->GetData<Sprite>("Indicator");
}

void BattlePassIndicatorSource::PurchaseSuccess(const InappKey& lotKey) {
    auto* purchases = m_DataManager->GetAllSuccesPurchases();
    if (!IsRunning() || !purchases) return;
    if (lotKey.Type().empty()) return Log::Warning("bad key or in map key with null type");
    // Done before the search, because erasing would invalidate the iterator it returns.
    m_DataManager->RemoveNullsFromPurchases();
    const auto bought = std::ranges::find(*purchases, lotKey, &BattlePassPurchase::key);
    if (bought != purchases->end()) {
        ++bought->count;
        return;
    }
    // Stored before the callback, so code run by it already finds the lot as bought.
    purchases->push_back({lotKey, 1});
    m_SuccessCallback();
}

} // namespace qb

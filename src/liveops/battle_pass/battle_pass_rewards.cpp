/*
 * Hands battle pass rewards to the player, with one handler for currency and one for board items.
 * Each Handle narrows the base pointer with a dynamic cast and quietly ignores a reward of another
 * class, so only a null reward or a missing receiver is logged.
 */
#include "liveops/battle_pass/battle_pass_rewards.hpp"

#include "economy/currency/currency_resolver.hpp"
#include "mechanics/pocket/pocket_controller.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"

namespace qb::BattlePassModule {

void CurrencyRewardHandler::Handle(const std::shared_ptr<BattlePassCore::IReward>& reward) {
    if (!reward) {
        Log::Warning("Attempt to send null reward");
        return;
    }
    const auto currency = std::dynamic_pointer_cast<CurrencyReward>(reward);
    if (!currency) return;
    if (!m_CurrencyResolver) {
        Log::Warning("CurrencyResolver in CurrencyRewardHandler is null");
        return;
    }
    // Looked up on each call by the reward's own type, so one handler serves different currencies
    // and keeps no wallet.
    const Ref<ICurrencyController> wallet = m_CurrencyResolver->Resolve(currency->GetType());
    if (!wallet) {
        Log::Warning("Not found currency with type [{}]", EnumName(currency->GetType()));
        return;
    }
    wallet->AddValue(currency->GetValue(), 0);
}

void GameItemsRewardHandler::Handle(const std::shared_ptr<BattlePassCore::IReward>& reward) {
    if (!reward) {
        Log::Warning("Попытка взять пустую награду [GameItemsRewardHandler]");
        return;
    }
    const auto item = std::dynamic_pointer_cast<GameItemReward>(reward);
    if (!item) return;
    // The empty item is what a sheet gives for no item: it is never queued.
    if (!item->GetGiData() || item->GetGiData()->key.id == 0) return;
    // The mirror is asked only when there is no PocketController, so an item goes into one queue
    // even if both exist.
    if (const auto pocket = PocketController::Instance()) {
        pocket->AddItemToQueue(item->GetGiData(), item->GetPlayType());
    } else if (const auto mirror = PocketMirrorController::Instance()) {
        mirror->AddItemToQueue(item->GetGiData(), item->GetPlayType());
    } else {
        Log::Warning("Not found any pocket controller");
    }
}

} // namespace qb::BattlePassModule

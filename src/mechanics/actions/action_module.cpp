/*
 * Small checks and the crystal payment shared by the item actions.
 */
#include "mechanics/actions/action_module.hpp"

#include "board/field/game_item.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/shortage/shortage_handlers.hpp"

namespace qb {

// An empty reference counts as off the board.
bool IsOnBoard(const Ref<GameItem>& item) { return item && !item->IsRemovingNow(); }

bool IsFree(const GameItem& item) { return !item.IsLocked() && !item.IsBubbled(); }

bool TryPayCrystals(int price, const std::string& request) {
    const auto crystals = HardCurrencyController::Instance();
    if (crystals->TryBuy(price, {})) return true;
    // Reports only the shortfall: a price of 50 with 30 in hand asks for 20.
    crystals->GetShortageHandler().NotEnough({price - crystals->Value(), request});
    return false;
}

} // namespace qb

#pragma once

#include "board/model/currency_type.hpp"
#include "board/model/gi_data.hpp"
#include "board/model/play_type.hpp"

namespace qb {

enum class OfferItemType { Soft, Hard, Item, energy };
DESCRIBE_ENUM(OfferItemType, Soft, Hard, Item, energy)

/// One thing that an offer grants: coins, crystals, energy, or a number of one board item.
struct OfferItem {
    OfferItemType Contains = OfferItemType::Soft;
    /// Only for an item.
    std::shared_ptr<GIData> GameItem;
    int Amount = 0;
    /// The play mode whose board or pocket receives an item.
    PlayType Type = PlayType::story;

    OfferItem() = default;
    OfferItem(OfferItemType contains, std::shared_ptr<GIData> item, int amount, PlayType type = PlayType::story)
        : Contains(contains), GameItem(std::move(item)), Amount(amount), Type(type) {}

    bool ContainsSoft() const { return Contains == OfferItemType::Soft; }
    bool ContainsHard() const { return Contains == OfferItemType::Hard; }
    bool ContainsItem() const { return Contains == OfferItemType::Item; }
    bool IsCurrency() const { return !ContainsItem(); }
    /// Asked only of currencies: anything but coins and crystals counts as energy.
    CurrencyType GetCurrency() const {
        return ContainsSoft() ? CurrencyType::Soft : ContainsHard() ? CurrencyType::Hard : CurrencyType::Energy;
    }

    /// Whether granting it gives the player something: an amount above 0, and for an item, an item.
    bool PaysSomething() const { return Amount > 0 && (IsCurrency() || GameItem); }

    DESCRIBE(OfferItem, (), Contains, GameItem, Amount, Type)
};

/// Whether a listing of these rewards gives something for each one of them. A paid listing that does not is granted
/// not at all, rather than in part.
inline bool PaysInFull(const std::vector<OfferItem>& rewards) {
    return !rewards.empty() && std::ranges::all_of(rewards, &OfferItem::PaysSomething);
}

} // namespace qb

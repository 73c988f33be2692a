#pragma once

#include <map>

#include "board/model/currency_type.hpp"
#include "content/csv/number_range.hpp"
#include "shop/hub/shop_types.hpp"
#include "shop/sheet/offer_item.hpp"

namespace qb {

/// The parsed table of one module. Each module family below has its own, which its controller names `ModuleConfig`.
class ShopModuleConfig {
public:
    virtual ~ShopModuleConfig() = default;
    /// The key under which it is stored.
    virtual ShopModuleType Type() const = 0;
};

/// The table of a module of one type: its rows in the sheet's order, and whatever the table's title adds.
template <ShopModuleType kType, class RowType>
struct RowTable : ShopModuleConfig {
    using Row = RowType;

    std::vector<Row> Nodes;

    ShopModuleType Type() const override { return kType; }
};

/// The table of a module that renews with time: the reader takes `Period` from the table's title
/// (`{Period:1d}`), a day where the title names none.
template <ShopModuleType kType, class Row>
struct PeriodicTable : RowTable<kType, Row> {
    /// Seconds.
    float Period = 0;
};

/// The whole shop sheet: at most one configuration per module type.
class ShopBigConfig {
public:
    std::map<ShopModuleType, std::shared_ptr<ShopModuleConfig>> configs;

    /// Logs an error and gives null for a type that the sheet had no table for.
    std::shared_ptr<ShopModuleConfig> GetConfig(ShopModuleType type) const;
};

// The tables read by field keep these field names: the sheet's mapping rows name them. Every row type is described,
// so that the items of its rows are found without naming them (listing_items.hpp).

namespace ShopDaily {
/// The first rows are listings; the rest are the steps of the ladder of rewards for advertisements, whose `item` is
/// "soft" or an item written Chain_Level.
inline constexpr std::size_t kListings = 2;

struct NodeConfig {
    int id = 0;
    int price = 0;
    /// Listings per period.
    int amount = 0;
    PurchaseCurrency currency = PurchaseCurrency::Soft;
    std::shared_ptr<GIData> item;

    static constexpr FieldRange kRanges[] = {
        {"id", Ranges::kAtLeast0}, {"price", Ranges::kAtLeast0}, {"amount", Ranges::kAtLeast0}};

    DESCRIBE(NodeConfig, (), id, price, amount, currency, item)
};
struct ModuleConfig : PeriodicTable<ShopModuleType::Daily, NodeConfig> {
    int BasePrice = 0;
    int PriceMul = 0;
};
} // namespace ShopDaily

namespace ShopBoxes {
struct NodeConfig {
    int id = 0;
    int startPrice = 0;
    int priceDelta = 0;
    PurchaseCurrency currency = PurchaseCurrency::Soft;
    std::shared_ptr<GIData> item;

    static constexpr FieldRange kRanges[] = {
        {"id", Ranges::kAtLeast0}, {"startPrice", Ranges::kAtLeast0}, {"priceDelta", Ranges::kAtLeast0}};

    DESCRIBE(NodeConfig, (), id, startPrice, priceDelta, currency, item)
};
using ModuleConfig = RowTable<ShopModuleType::Boxes, NodeConfig>;
} // namespace ShopBoxes

/// Packs of coins or crystals: one table each, of one node type.
namespace SolidCurrency {
struct NodeConfig {
    int id = 0;
    PurchaseCurrency currency = PurchaseCurrency::Real;
    float price = 0;
    /// The currency granted.
    int value = 0;
    /// The multiplier of the first-purchase bonus.
    int bonus = 0;
    bool useBonus = false;
    bool isBestSeller = false;

    static constexpr FieldRange kRanges[] = {{"id", Ranges::kAtLeast0},
                                             {"price", Ranges::kAtLeast0},
                                             {"value", Ranges::kAtLeast0},
                                             {"bonus", Ranges::kAtLeast0}};

    DESCRIBE(NodeConfig, (), id, currency, price, value, bonus, useBonus, isBestSeller)
};
struct ModuleConfig : ShopModuleConfig {
    /// Hard or Soft.
    ShopModuleType type = ShopModuleType::Hard;
    std::vector<NodeConfig> Nodes;

    ShopModuleType Type() const override { return type; }
};
} // namespace SolidCurrency

namespace ShopSpecial {
struct NodeConfig {
    int OfferID = 0;
    float Price = 0;
    /// Percent.
    float Sale = 0;
    std::vector<OfferItem> Items;

    static constexpr FieldRange kRanges[] = {
        {"OfferID", Ranges::kAtLeast0}, {"Price", Ranges::kAtLeast0}, {"Sale", Ranges::kPercent}};

    DESCRIBE(NodeConfig, (), OfferID, Price, Sale, Items)
};
using ModuleConfig = PeriodicTable<ShopModuleType::Special, NodeConfig>;
} // namespace ShopSpecial

/// The kinds of offer that raise themselves. The name is also the type text of the offer's key.
enum class SmartIappType { Novice, Ongoing, Holiday, Event0Smart, Event1Smart, Event2Smart };
DESCRIBE_ENUM(SmartIappType, Novice, Ongoing, Holiday, Event0Smart, Event1Smart, Event2Smart)

namespace ShopSmartIapps {
struct NodeConfig {
    virtual ~NodeConfig() = default;

    SmartIappType Type = SmartIappType::Novice;
    int Id = 0;
    float PriceFact = 0;
    float PriceOriginal = 0;
    /// Seconds.
    float TimeCooldown = 0;
    float TimeActive = 3600;
    std::vector<OfferItem> Items;

    static constexpr FieldRange kRanges[] = {{"Id", Ranges::kAtLeast0},
                                             {"PriceFact", Ranges::kAtLeast0},
                                             {"PriceOriginal", Ranges::kAtLeast0},
                                             {"TimeCooldown", Ranges::kAtLeast0},
                                             {"TimeActive", Ranges::kAbove0}};

    DESCRIBE(NodeConfig, (), Type, Id, PriceFact, PriceOriginal, TimeCooldown, TimeActive, Items)
};
/// A holiday offer also names the play mode that receives what it grants.
struct NodeHolidayConfig : NodeConfig {
    PlayType purchaseResult = PlayType::story;
};
struct ModuleConfig : ShopModuleConfig {
    /// SmartInapp or Holiday.
    ShopModuleType type = ShopModuleType::SmartInapp;
    std::vector<std::shared_ptr<NodeConfig>> Nodes;

    ShopModuleType Type() const override { return type; }
};
} // namespace ShopSmartIapps

namespace ShopEvent {
struct NodeConfig {
    int id = 0;
    std::shared_ptr<GIData> item;
    float price = 0;
    PurchaseCurrency currency = PurchaseCurrency::Event;
    int amount = 0;
    float weight = 0;

    float Weight() const { return weight; }

    static constexpr FieldRange kRanges[] = {{"id", Ranges::kAtLeast0},
                                             {"price", Ranges::kAtLeast0},
                                             {"amount", Ranges::kAtLeast0},
                                             {"weight", Ranges::kAtLeast0}};

    DESCRIBE(NodeConfig, (), id, item, price, currency, amount, weight)
};
using ModuleConfig = PeriodicTable<ShopModuleType::Event, NodeConfig>;
} // namespace ShopEvent

/// A pool drawn by weight from rows like the festival shop's, whose ids count from 1 in row order. Nothing in the sheet
/// fills it: a "Flash" table is skipped.
namespace ShopFlash {
using NodeConfig = ShopEvent::NodeConfig;
struct ModuleConfig : RowTable<ShopModuleType::Flash, NodeConfig> {
    /// Seconds.
    float Period = 0;
};
} // namespace ShopFlash

namespace ShopEventRewardShop {
struct ModuleConfig : PeriodicTable<ShopModuleType::EventRewardShop, ShopEvent::NodeConfig> {
    int BasePrice = 1;
    float PriceMul = 1;
};
} // namespace ShopEventRewardShop

namespace ShopBoosters {
struct NodeConfig {
    /// An item text that may carry module states.
    std::shared_ptr<GIData> Item;
    /// Crystals.
    int Price = 0;

    static constexpr FieldRange kRanges[] = {{"Price", Ranges::kAtLeast0}};

    DESCRIBE(NodeConfig, (), Item, Price)
};
using ModuleConfig = RowTable<ShopModuleType::Boosters, NodeConfig>;
} // namespace ShopBoosters

} // namespace qb

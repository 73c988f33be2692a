#pragma once

#include "framework/util/weights.hpp"
#include "liveops/events/event_status.hpp"
#include "services/store/inapp_key.hpp"
#include "shop/hub/shop_types.hpp"
#include "shop/sheet/listing_items.hpp"
#include "shop/sheet/offer_item.hpp"

namespace qb {

/// One module's part of an event's shop sheet. Read-only once parsed.
class IShopEventConfig {
public:
    virtual ~IShopEventConfig() = default;
};

/// One real-money bundle of the special offers.
struct SpecialEventLotConfig {
    /// The type text of the bundle's key.
    std::string m_Type;
    int m_ID = 0;
    /// What the sheet asks, before the store writes it its own way.
    float m_Price = 0;
    /// Percent, for the crossed-out price.
    float m_Sale = 0;
    std::vector<OfferItem> m_Rewards;

    InappKey Key() const { return {m_ID, m_Type}; }

    DESCRIBE(SpecialEventLotConfig, (), m_Type, m_ID, m_Price, m_Sale, m_Rewards)
};

/// The bundles in the order that they are offered, and the period after which they are all offered again.
class SpecialEventConfig : public IShopEventConfig {
public:
    SpecialEventConfig(std::vector<SpecialEventLotConfig> lots, float period)
        : m_LotConfigs(std::move(lots)), m_TimePeriod(period) {}

    const std::vector<SpecialEventLotConfig>& GetAllLotConfigs() const { return m_LotConfigs; }
    /// Seconds.
    float GetTimePeriod() const { return m_TimePeriod; }
    /// Null, with a log, for an index past the table.
    const SpecialEventLotConfig* GetLotConfig(int index) const;
    /// Null for a key of no row.
    const SpecialEventLotConfig* FindLot(const InappKey& key) const;

private:
    std::vector<SpecialEventLotConfig> m_LotConfigs;
    float m_TimePeriod = 0;
};

/// A listing of the boosters' or the flash section: an item for coins or crystals, a few of them per draw.
struct EventLotConfig {
    std::string m_ID;
    std::shared_ptr<GIData> m_GameItem;
    int m_Price = 0;
    PurchaseCurrency m_Currency = PurchaseCurrency::Hard;
    /// How many may be bought while the listing is on show.
    int m_Amount = 0;

    DESCRIBE(EventLotConfig, (), m_ID, m_GameItem, m_Price, m_Currency, m_Amount)
};

/// The listings of a drawn section, weighted, in row order, and the length of a draw's period.
class EventLotsConfig : public IShopEventConfig {
public:
    EventLotsConfig(std::vector<WeightNode<EventLotConfig>> lots, float period)
        : m_Lots(std::move(lots)), m_Period(period) {}

    const std::vector<WeightNode<EventLotConfig>>& GetLots() const { return m_Lots; }
    /// Seconds.
    float GetPeriod() const { return m_Period; }
    /// Null for an id of no row.
    const WeightNode<EventLotConfig>* Find(std::string_view id) const;

private:
    std::vector<WeightNode<EventLotConfig>> m_Lots;
    float m_Period = 0;
};

/// The event's shop sheet, by the module that each table is for.
using ShopEventConfigs = std::map<ShopModuleType, std::shared_ptr<const IShopEventConfig>>;

/// Reads "QB Balance - BattlePassShop": a table whose name contains "Special", "FlashEvent" or "EventBoosters" (in
/// that order of precedence) goes to that module; any other table is skipped.
namespace ShopEventConfigParser {
inline constexpr std::string_view kSheet = "QB Balance - BattlePassShop";

/// A second table for one module is logged, naming both, and left out. A period that reads as zero is logged and
/// taken as a day, since a zero period would draw anew every frame.
ShopEventConfigs ParseConfig(std::string_view csv);
/// Leaves out of every section each listing or bundle that names an item which does not exist, and gives them.
std::vector<UnknownItem> LeaveOutUnknownItems(ShopEventConfigs& configs, const ListingItems::Exists& exists);
/// The sheet of the event's bundle, with each listing of an item that the item types do not hold left out and
/// logged; empty, with a log, when the bundle has none.
std::optional<ShopEventConfigs> Load(EventNumber number);
} // namespace ShopEventConfigParser

} // namespace qb

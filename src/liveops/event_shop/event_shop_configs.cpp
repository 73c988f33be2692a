/*
 * Turns an event's shop sheet into one typed table per shop section. Load reads the sheet through
 * kShopSheet, whose parser splits the text into tables, matches each to a section by a word in its
 * title and builds either special bundles or weighted lots. Load then drops the rows that sell
 * unknown items, so one bad row doesn't cost the whole table. The finished tables are shared as
 * const, and a correction replaces a table instead of editing it.
 */
#include "liveops/event_shop/event_shop_configs.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"
#include "shop/sheet/shop_parser.hpp"

namespace qb {
namespace {

constexpr float kOneDay = 86'400;

// Seconds between renewals, above zero whatever the sheet says: a missing Period gives a day
// silently, while zero or a negative one gives a day with an error. A period of 12 hours comes out
// as 43200.
float PeriodOf(const CSVTable& table) {
    const auto& title = table.Title();
    if (!title || !title->HasKey("Period")) return kOneDay;
    const auto seconds = static_cast<float>(title->GetValue<TimeSpan>("Period", TimeSpan::FromDays(1)).TotalSeconds());
    if (seconds > 0) return seconds;
    Log::Error("The table {} of the event's shop has a period of zero; it lasts a day", table.Name());
    return kOneDay;
}

// A name that matches no currency, an empty cell included, counts as Hard.
PurchaseCurrency CurrencyOf(std::string_view text) {
    return EnumFromName<PurchaseCurrency>(text).value_or(PurchaseCurrency::Hard);
}

std::shared_ptr<const IShopEventConfig> ParseSpecial(const CSVTable& table) {
    std::vector<SpecialEventLotConfig> lots;
    FirstRows ids;
    for (const TableRow& row : table.Rows()) {
        SpecialEventLotConfig lot{
            .m_Type = row.GetValue<std::string>("Type"),
            .m_ID = row.Number<int>("General", "ID", Ranges::kAtLeast0, 0),
            .m_Price = row.Number<float>("General", "Price", Ranges::kAtLeast0, 0),
            .m_Sale = row.Number<float>("General", "Sale (%)", Ranges::kPercent, 0),
            .m_Rewards = OfferItemsParser::ParseOfferItems(row, PlayType::events, 3, "Item", "Item", "Amount")};
        // The key joins type and ID, so the same ID may stand under two types. It is formatted
        // before the lot is moved away.
        if (ids.Take(row, fmt::format("{} {}", lot.m_Type, lot.m_ID))) lots.push_back(std::move(lot));
    }
    return std::make_shared<SpecialEventConfig>(std::move(lots), PeriodOf(table));
}

std::shared_ptr<const IShopEventConfig> ParseLots(const CSVTable& table) {
    std::vector<WeightNode<EventLotConfig>> lots;
    FirstRows ids;
    for (const TableRow& row : table.Rows()) {
        EventLotConfig lot{.m_ID = row.GetValue<std::string>("ID"),
                           .m_GameItem = TableRowExtentions::ParseGIData(row, "Item"),
                           .m_Price = row.Number<int>("Price", Ranges::kAtLeast0, 0),
                           .m_Currency = CurrencyOf(row.GetValue<std::string>("PriceType")),
                           .m_Amount = row.Number<int>("Amount", Ranges::kAtLeast0, 0)};
        // The weight is kept beside the lot in its node, not in the lot itself, because the draw
        // works on nodes.
        const auto weight = static_cast<float>(row.Number<int>("Weight", Ranges::kAtLeast0, 0));
        if (ids.Take(row, lot.m_ID)) lots.push_back({std::move(lot), weight});
    }
    return std::make_shared<EventLotsConfig>(std::move(lots), PeriodOf(table));
}

/// The word in a table's title that names its section, in the order of precedence.
constexpr std::pair<std::string_view, ShopModuleType> kSections[] = {{"Special", ShopModuleType::EventSpecial},
                                                                     {"FlashEvent", ShopModuleType::EventFlash},
                                                                     {"EventBoosters", ShopModuleType::EventBoosters}};

// The word may stand anywhere in the title, in exactly this case. A title that holds both
// "Special" and "FlashEvent" goes to EventSpecial, as that entry is tried first.
std::optional<ShopModuleType> ModuleOf(std::string_view tableName) {
    for (const auto& [word, module] : kSections) {
        if (tableName.find(word) != std::string_view::npos) return module;
    }
    return std::nullopt;
}

// The module must be listed in kSections, because the search result is dereferenced without a
// check. Keys made by ParseConfig qualify, since they come from ModuleOf.
std::string_view WordOf(ShopModuleType module) {
    return std::ranges::find(kSections, module, &std::pair<std::string_view, ShopModuleType>::second)->first;
}

} // namespace

// The pointer leads into this config's own list, so the caller has to keep the config alive while
// using it. An empty list and an index out of range both give null, each with its own log.
const SpecialEventLotConfig* SpecialEventConfig::GetLotConfig(int index) const {
    if (m_LotConfigs.empty()) {
        Log::Error("Конфиг special event пуст, скорее всего не проинитился");
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(m_LotConfigs.size())) {
        Log::Error("Запрашиваемый индекс конфига special event вне диапазона конфигов лотов");
        return nullptr;
    }
    return &m_LotConfigs[index];
}

const SpecialEventLotConfig* SpecialEventConfig::FindLot(const InappKey& key) const {
    const auto found = std::ranges::find(m_LotConfigs, key, &SpecialEventLotConfig::Key);
    return found == m_LotConfigs.end() ? nullptr : &*found;
}

// Null when no row has the id, which a caller holding ids from an earlier table has to expect.
// Otherwise the pointer is valid as long as this config lives.
const WeightNode<EventLotConfig>* EventLotsConfig::Find(std::string_view id) const {
    const auto found =
        std::ranges::find_if(m_Lots, [&](const WeightNode<EventLotConfig>& lot) { return lot.value.m_ID == id; });
    return found == m_Lots.end() ? nullptr : &*found;
}

// Tables whose title names no section are passed over without a log. Of two tables for one section
// the first in the sheet wins, and tableOf remembers its title so that the error can name both.
ShopEventConfigs ShopEventConfigParser::ParseConfig(std::string_view csv) {
    ShopEventConfigs configs;
    std::map<ShopModuleType, std::string> tableOf;
    for (const CSVTable& table : CSVMaster::ParseMultiCSV(csv)) {
        const std::string name = table.Name();
        const auto module = ModuleOf(name);
        if (!module) continue;
        if (const auto first = tableOf.find(*module); first != tableOf.end()) {
            Log::Error("The event's shop has two tables for one section, {} and {}: the second is left out",
                       first->second, name);
            continue;
        }
        tableOf.emplace(*module, name);
        // Flash listings and boosters share one row format, so everything but the special section
        // goes through ParseLots.
        configs.emplace(*module, *module == ShopModuleType::EventSpecial ? ParseSpecial(table) : ParseLots(table));
    }
    return configs;
}

std::vector<UnknownItem> ShopEventConfigParser::LeaveOutUnknownItems(ShopEventConfigs& configs,
                                                                     const ListingItems::Exists& exists) {
    std::vector<UnknownItem> leftOut;
    for (auto& [module, config] : configs) {
        const std::string_view table = WordOf(module);
        if (const auto* special = dynamic_cast<const SpecialEventConfig*>(config.get())) {
            // A copy, because the table is const and may be shared with other holders.
            // LeaveOutUnknown shortens the copy and returns the rows it took out.
            auto bundles = special->GetAllLotConfigs();
            std::ranges::move(ListingItems::LeaveOutUnknown(bundles, table, exists), std::back_inserter(leftOut));
            // The period is carried over by hand, as only the rows change. It is read from the old
            // table before the assignment lets go of that table, to which special still points.
            config = std::make_shared<SpecialEventConfig>(std::move(bundles), special->GetTimePeriod());
        } else if (const auto* lots = dynamic_cast<const EventLotsConfig*>(config.get())) {
            auto kept = lots->GetLots();
            std::ranges::move(ListingItems::LeaveOutUnknown(kept, table, exists), std::back_inserter(leftOut));
            config = std::make_shared<EventLotsConfig>(std::move(kept), lots->GetPeriod());
        }
    }
    return leftOut;
}

namespace {

// Cuts as many characters from the front of kSheet as kPrefix has, so kSheet has to begin with
// that prefix.
const Sheet<ShopEventConfigs> kShopSheet(ShopEventConfigParser::kSheet.substr(SheetReaders::kPrefix.size()),
                                         OnItsOwn(ShopEventConfigParser::ParseConfig));

} // namespace

// An empty optional means that the event has no sheet of its own, which differs from a sheet in
// which no table was recognised: that one gives an empty map.
std::optional<ShopEventConfigs> ShopEventConfigParser::Load(EventNumber number) {
    Log::Info("Event >> Тяну ShopEvent config");
    const auto read = BalanceMaster::ReadEvent(kShopSheet, EnumName(number));
    if (!read) {
        Log::Warning("The bundle {} has no shop of its own", EnumName(number));
        return std::nullopt;
    }
    // This copies the map but shares the tables. Since LeaveOutUnknownItems swaps in new tables,
    // those in the sheet just read stay as they were.
    ShopEventConfigs configs = *read;
    for (const UnknownItem& row : LeaveOutUnknownItems(configs, ListingItems::ExistsInGame)) {
        Log::Error("The festival shop's {} sells {}, which is no item: that listing is left out", row.table, row.key);
    }
    return configs;
}

} // namespace qb

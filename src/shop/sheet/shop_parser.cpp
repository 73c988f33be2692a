/*
 * Turns the text of the shop sheet into a ShopBigConfig that holds one typed configuration per
 * module. ParseCSV splits the text into tables and looks up each title in kReaders, whose entry
 * knows how to parse the table, leave out listings of unknown items and name the row's fields.
 * ParseForSale builds on that: it parses, then fills in the energy chest's prices, then drops and
 * logs listings whose item the game does not have. The parse functions share one habit: a row
 * joins its table when FirstRows accepts its key, be it an id, a type with an id, or an item.
 */
#include "shop/sheet/shop_parser.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/csv/smart_formatter.hpp"
#include "content/resources/balance_master.hpp"

namespace qb {
namespace {

// Seconds in a day: 24 * 60 * 60.
constexpr float kDay = 86'400;

// Gives the period in seconds: `{Period:1d}` and a title without the key both come to 86400. Zero
// or a negative time throws, which stops the reading of the whole sheet, so a config that got its
// period here has one above 0.
float PeriodOf(const CSVTable& table, std::string_view key = "Period") {
    const auto& title = table.Title();
    if (!title || !title->HasKey(key)) return kDay;
    const auto seconds = static_cast<float>(title->GetValue<TimeSpan>(key, TimeSpan::FromDays(1)).TotalSeconds());
    if (seconds <= 0) throw Error("The table {} has a {} of {}, which is not above 0", table.Name(), key, seconds);
    return seconds;
}

/// A table whose columns are its row type's fields, each listing known by its `id`.
template <class Config>
std::shared_ptr<Config> ByField(const CSVTable& table) {
    using Row = typename decltype(Config::Nodes)::value_type;
    // The row type comes from the config's own `Nodes`, so a new table read by field needs a
    // config with `Nodes` and an `id` in its rows, and no code here.
    auto config = std::make_shared<Config>();
    FirstRows ids;
    for (const TableRow& row : table.Rows()) {
        Row node = SmartFormatter::FromCSVRow<Row>(row);
        // The key is made from the id before the node is moved from. `ids` lives for one call, so
        // the same id in two different tables does not clash.
        if (ids.Take(row, std::to_string(node.id))) config->Nodes.push_back(std::move(node));
    }
    return config;
}

// Leaves `BasePrice` and `PriceMul` at 0; PriceEnergyChest sets them later, on the path that
// ParseForSale takes.
std::shared_ptr<ShopDaily::ModuleConfig> ParseDaily(const CSVTable& table) {
    return ByField<ShopDaily::ModuleConfig>(table);
}

/// The energy chest's prices are constants, which the game keeps for the run from their first reading: a sheet that is
/// only being checked must not be that reading.
void PriceEnergyChest(ShopBigConfig& shop) {
    const auto daily = shop.configs.find(ShopModuleType::Daily);
    const auto constants = BalanceMaster::GetConstantsConfig();
    // Without a daily table or without constants there is nothing to price, and the sheet is left
    // as it was read.
    if (daily == shop.configs.end() || !constants) return;
    // The cast is to a reference, so a config of another class under Daily would throw. It holds
    // because kReaders pairs Daily with ParseDaily.
    auto& config = dynamic_cast<ShopDaily::ModuleConfig&>(*daily->second);
    config.BasePrice = constants->GetInt("EnergyChestBase", 0);
    config.PriceMul = constants->GetInt("EnergyChestMul", 0);
}

std::shared_ptr<ShopBoxes::ModuleConfig> ParseBoxes(const CSVTable& table) {
    return ByField<ShopBoxes::ModuleConfig>(table);
}

// Coins and crystals share one config class, which cannot tell its type by itself. The field
// starts as Hard, so a coin table would report the wrong Type() if it were not set here.
std::shared_ptr<SolidCurrency::ModuleConfig> ParseSolidCurrency(const CSVTable& table, ShopModuleType type) {
    auto config = ByField<SolidCurrency::ModuleConfig>(table);
    config->type = type;
    return config;
}

std::shared_ptr<ShopEvent::ModuleConfig> ParseEvent(const CSVTable& table) {
    return ByField<ShopEvent::ModuleConfig>(table);
}

std::shared_ptr<ShopEventRewardShop::ModuleConfig> ParseEventRewardShop(const CSVTable& table) {
    auto config = ByField<ShopEventRewardShop::ModuleConfig>(table);
    // The base price and multiplier stand in the table's title, not in its rows. Without a title
    // both keep the 1 that the config starts with, the same value that is passed here as the
    // fallback.
    if (const auto& title = table.Title()) {
        config->BasePrice = title->Number<int>("PriceBase", Ranges::kAtLeast0, 1);
        config->PriceMul = title->Number<float>("PriceMul", Ranges::kAtLeast0, 1);
    }
    return config;
}

// Reads up to three things from the groups Item1, Item2 and Item3, all bound for the story board.
std::vector<OfferItem> Contents(const TableRow& row) {
    return OfferItemsParser::ParseOfferItems(row, PlayType::story, 3, "Item", "Item", "Amount");
}

std::shared_ptr<ShopSpecial::ModuleConfig> ParseSpecial(const CSVTable& table) {
    auto config = std::make_shared<ShopSpecial::ModuleConfig>();
    FirstRows ids;
    for (const TableRow& row : table.Rows()) {
        // Read column by column, as the headings differ from the field names: "ID" fills `OfferID`
        // and "Sale (%)" fills `Sale`.
        ShopSpecial::NodeConfig offer{.OfferID = row.Number<int>("General", "ID", Ranges::kAtLeast0, 0),
                                      .Price = row.Number<float>("General", "Price", Ranges::kAtLeast0, 0),
                                      .Sale = row.Number<float>("General", "Sale (%)", Ranges::kPercent, 0),
                                      .Items = Contents(row)};
        if (ids.Take(row, std::to_string(offer.OfferID))) config->Nodes.push_back(std::move(offer));
    }
    return config;
}

// Novice is the fallback type. In the holiday table a row that falls back to it is then skipped,
// as it is not Holiday.
SmartIappType SmartTypeOf(const TableRow& row) {
    return ParseValue::Auto<SmartIappType>(row.GetValue("General", "Type"), SmartIappType::Novice);
}

std::shared_ptr<ShopSmartIapps::ModuleConfig> ParseSmartInapps(const CSVTable& table) {
    auto config = std::make_shared<ShopSmartIapps::ModuleConfig>();
    config->type = ShopModuleType::SmartInapp;
    FirstRows offers;
    for (const TableRow& row : table.Rows()) {
        auto node = std::make_shared<ShopSmartIapps::NodeConfig>();
        // The type has to be set before OfferKey is asked, as ReadOffer does not touch it and the
        // key is made of type and id. Novice 1 and Ongoing 1 are therefore two different offers.
        node->Type = SmartTypeOf(row);
        ShopParser::ReadOffer(row, *node, PlayType::story);
        if (offers.Take(row, ShopParser::OfferKey(*node))) config->Nodes.push_back(std::move(node));
    }
    return config;
}

std::shared_ptr<ShopSmartIapps::ModuleConfig> ParseHolidaySmartIapps(const CSVTable& table) {
    auto config = std::make_shared<ShopSmartIapps::ModuleConfig>();
    config->type = ShopModuleType::Holiday;
    FirstRows offers;
    for (const TableRow& row : table.Rows()) {
        const SmartIappType type = SmartTypeOf(row);
        // The skip comes before the offer is read and its key taken, so a row of the wrong type
        // cannot use up the key of a proper one.
        if (type != SmartIappType::Holiday) {
            Log::Warning("Wrong Type inapp {}", EnumName(type));
            continue;
        }
        auto node = std::make_shared<ShopSmartIapps::NodeHolidayConfig>();
        node->Type = type;
        ShopParser::ReadOffer(row, *node, PlayType::story);
        // The items themselves are marked for the story mode by ReadOffer; the mode named by the
        // row is kept beside them in `purchaseResult`. `Nodes` holds base pointers, so a reader of
        // this field has to cast to NodeHolidayConfig.
        node->purchaseResult = ParseValue::Auto<PlayType>(row.GetValue("General", "PurchaseResult"), PlayType::story);
        if (offers.Take(row, ShopParser::OfferKey(*node))) config->Nodes.push_back(std::move(node));
    }
    return config;
}

std::shared_ptr<ShopBoosters::ModuleConfig> ParseBoost(const CSVTable& table) {
    auto config = std::make_shared<ShopBoosters::ModuleConfig>();
    FirstRows items;
    for (const TableRow& row : table.Rows()) {
        const auto item = row.GetValue<std::string>("General", "Item");
        // The first row without an item ends the table: rows below it are not read, even when they
        // are filled.
        if (item.empty()) break;
        ShopBoosters::NodeConfig booster{ParsingExtentions::ParseGIData(item),
                                         row.Number<int>("General", "Price", Ranges::kAtLeast0, 0)};
        // Boosters have no id column, so the item's key serves as the row's identity.
        if (items.Take(row, booster.Item->key.ToString())) config->Nodes.push_back(std::move(booster));
    }
    return config;
}

// Read takes a parse function with the table as its one argument, so the type is bound here and in
// ParseSoft.
std::shared_ptr<SolidCurrency::ModuleConfig> ParseHard(const CSVTable& table) {
    return ParseSolidCurrency(table, ShopModuleType::Hard);
}

std::shared_ptr<SolidCurrency::ModuleConfig> ParseSoft(const CSVTable& table) {
    return ParseSolidCurrency(table, ShopModuleType::Soft);
}

// What the parser knows of one kind of table. Plain function pointers hide the config's class, so
// that tables of different classes can stand in one array.
struct TableReader {
    std::string_view title;
    ShopModuleType type;
    std::shared_ptr<ShopModuleConfig> (*parse)(const CSVTable&);
    /// Leaves out the listings that name an item which does not exist, and gives them.
    std::vector<UnknownItem> (*leaveOut)(ShopModuleConfig&, std::string_view, const ListingItems::Exists&);
    // The names of the row type's described fields.
    std::vector<std::string_view> (*fields)();
};

/// The table of this title, read by `Parse`; a table with a `Period` takes it from its title. Its config's first
/// `listings` rows are listings, whose items are found through their row type's description.
template <auto Parse, std::size_t listings = SIZE_MAX>
constexpr TableReader Read(std::string_view title, ShopModuleType type) {
    using Config = typename std::invoke_result_t<decltype(Parse), const CSVTable&>::element_type;
    // The values follow the order of TableReader's members. The lambdas capture nothing, which is
    // what lets them turn into function pointers.
    return {title, type,
            [](const CSVTable& table) -> std::shared_ptr<ShopModuleConfig> {
                auto config = Parse(table);
                // Chosen at compile time by whether the config has a `Period` field, as the daily,
                // special, event and event reward tables do. A parse function called directly
                // would leave it at 0.
                if constexpr (requires { config->Period; }) config->Period = PeriodOf(table);
                return config;
            },
            [](ShopModuleConfig& config, std::string_view table, const ListingItems::Exists& exists) {
                // For the daily table `listings` is 2: of five rows, the first two are checked and
                // the other three stay whatever they name. The default, SIZE_MAX, has all the rows
                // checked.
                return ListingItems::LeaveOutUnknown(dynamic_cast<Config&>(config).Nodes, table, exists, listings);
            },
            [] {
                std::vector<std::string_view> fields;
                using Row = typename decltype(Config::Nodes)::value_type;
                // Offers of the SmartInapp and Holiday tables are held by shared_ptr, which has no
                // described members, so their list of fields is empty.
                if constexpr (boost::describe::has_describe_members<Row>::value) {
                    using Members = boost::describe::describe_members<Row, boost::describe::mod_any_access>;
                    boost::mp11::mp_for_each<Members>([&](auto member) { fields.emplace_back(member.name); });
                }
                return fields;
            }};
}

// Titles are matched exactly, case included. Each module type stands here once, which lets
// ParseCSV take a type already filled as a repeated title, and LeaveOutUnknownItems find a
// config's reader by its type.
const TableReader kReaders[] = {
    Read<ParseBoxes>("Boxes", ShopModuleType::Boxes),
    Read<ParseBoost>("Boosters", ShopModuleType::Boosters),
    Read<ParseSmartInapps>("SmartInapp", ShopModuleType::SmartInapp),
    Read<ParseHolidaySmartIapps>("Holiday", ShopModuleType::Holiday),
    Read<ParseHard>("Hard", ShopModuleType::Hard),
    Read<ParseSoft>("Soft", ShopModuleType::Soft),
    Read<ParseEventRewardShop>("EventRewardShop", ShopModuleType::EventRewardShop),
    Read<ParseDaily, ShopDaily::kListings>("Daily", ShopModuleType::Daily),
    Read<ParseEvent>("Event", ShopModuleType::Event),
    Read<ParseSpecial>("Special", ShopModuleType::Special),
};

} // namespace

// Looks up with find, so that asking for an absent type does not add an empty entry.
std::shared_ptr<ShopModuleConfig> ShopBigConfig::GetConfig(ShopModuleType type) const {
    const auto found = configs.find(type);
    if (found != configs.end()) return found->second;
    Log::Error("{}  configs type {} not found", "Core.Shop.ShopBigConfig", EnumName(type));
    return nullptr;
}

std::shared_ptr<ShopBigConfig> ShopParser::ParseCSV(std::string_view text) {
    auto config = std::make_shared<ShopBigConfig>();
    for (const CSVTable& table : CSVMaster::ParseMultiCSV(text)) {
        const std::string title = table.Name();
        // Skipped quietly, before the lookup that would log it as unexpected.
        if (title == "Flash") continue;
        const auto reader = std::ranges::find(kReaders, title, &TableReader::title);
        if (reader == std::end(kReaders)) {
            Log::Error("Unexpected shop type: [{}]", title);
            continue;
        }
        // A repeated table throws instead of replacing the first or being merged with it, and the
        // whole sheet is refused. The second table has been parsed by then, so an error within it
        // comes first.
        if (!config->configs.emplace(reader->type, reader->parse(table)).second)
            throw Error("The shop sheet has a second table \"{}\"", title);
    }
    return config;
}

// Also empty for a table whose rows are held by pointer, such as "Holiday", so an empty answer
// does not prove that the title is unknown.
std::vector<std::string_view> ShopParser::RowFields(std::string_view title) {
    const auto reader = std::ranges::find(kReaders, title, &TableReader::title);
    if (reader == std::end(kReaders)) return {};
    return reader->fields();
}

// "Flash" gives none too, as it has no reader.
std::optional<ShopModuleType> ShopParser::TypeOf(std::string_view title) {
    const auto reader = std::ranges::find(kReaders, title, &TableReader::title);
    if (reader == std::end(kReaders)) return std::nullopt;
    return reader->type;
}

// Changes the shop in place. What is left out comes in the order of kReaders, and within a table
// in row order, not in the order of the sheet's tables.
std::vector<UnknownItem> ShopParser::LeaveOutUnknownItems(ShopBigConfig& shop, const ListingItems::Exists& exists) {
    std::vector<UnknownItem> leftOut;
    for (const TableReader& reader : kReaders) {
        const auto found = shop.configs.find(reader.type);
        if (found == shop.configs.end()) continue;
        std::ranges::move(reader.leaveOut(*found->second, reader.title, exists), std::back_inserter(leftOut));
    }
    return leftOut;
}

std::shared_ptr<ShopBigConfig> ShopParser::ParseForSale(std::string_view text) {
    auto shop = ParseCSV(text);
    PriceEnergyChest(*shop);
    // A row is reported once, by the first unknown item found in it, even if it names several.
    for (const UnknownItem& row : LeaveOutUnknownItems(*shop, ListingItems::ExistsInGame)) {
        Log::Error("The shop's table {} sells {}, which is no item: that listing is left out", row.table, row.key);
    }
    return shop;
}

// For example "Holiday 7". The parsers tell repeated offers by this text.
std::string ShopParser::OfferKey(const ShopSmartIapps::NodeConfig& node) {
    return fmt::format("{} {}", EnumName(node.Type), node.Id);
}

// Fills the node in place, so that it serves plain and holiday offers alike. `Type` is left to the
// caller.
void ShopParser::ReadOffer(const TableRow& row, ShopSmartIapps::NodeConfig& node, PlayType playType) {
    node.Id = row.Number<int>("General", "ID", Ranges::kAtLeast0, 0);
    node.PriceFact = row.Number<float>("General", "Price", Ranges::kAtLeast0, 0);
    node.PriceOriginal = row.Number<float>("General", "PriceOriginal", Ranges::kAtLeast0, 0);
    node.TimeCooldown = row.Number<float>("General", "TimeCooldown", Ranges::kAtLeast0, 0);
    // Unlike the other numbers, this one must be above 0; the fallback is an hour, as in the
    // node's own default.
    node.TimeActive = row.Number<float>("General", "TimeActive", Ranges::kAbove0, 3600);
    node.Items = OfferItemsParser::ParseOfferItems(row, playType, 3, "Item", "Item", "Amount");
}

namespace {

// The bundle check reads a served copy without the constants and the item types, which are the game's for the run.
const Sheet<std::shared_ptr<ShopBigConfig>> kShopSheet("Shop", OnItsOwn(ShopParser::ParseForSale),
                                                       OnItsOwn(ShopParser::ParseCSV));

} // namespace

std::shared_ptr<ShopBigConfig> ShopParser::GetShopConfig() { return BalanceMaster::Read(kShopSheet); }

// Goes through the same kShopSheet as the main shop, so a festival's tables need the same titles
// and columns.
std::shared_ptr<ShopBigConfig> ShopParser::GetEventShopConfig(std::string_view bundleName) {
    return BalanceMaster::ReadEvent(kShopSheet, bundleName);
}

std::vector<OfferItem> OfferItemsParser::ParseOfferItems(const TableRow& row, PlayType playType, int count,
                                                         std::string_view group, std::string_view itemCol,
                                                         std::string_view amountItems) {
    std::vector<OfferItem> items;
    // Groups count from 1, so the names are Item1, Item2 and so on.
    for (int i = 1; i <= count; ++i) {
        const std::string groupName = std::string(group) + std::to_string(i);
        const auto text = row.GetValue<std::string>(groupName, itemCol);
        // A gap hides what follows: with Item1 and Item3 filled and Item2 empty, the result holds
        // one thing.
        if (text.empty()) break;
        // An amount of 0 still adds the entry. PaysSomething is then false for it, and so
        // PaysInFull is false for the whole offer.
        const int amount = row.Number<int>(groupName, amountItems, Ranges::kAtLeast0, 0);
        // The three currency words must be in capitals. Other text, "Soft" included, goes to the
        // last branch and is read as an item.
        if (text == "SOFT") {
            items.emplace_back(OfferItemType::Soft, nullptr, amount, playType);
        } else if (text == "HARD") {
            items.emplace_back(OfferItemType::Hard, nullptr, amount, playType);
        } else if (text == "ENERGY") {
            items.emplace_back(OfferItemType::energy, nullptr, amount, playType);
        } else {
            items.emplace_back(OfferItemType::Item, ParsingExtentions::ParseGIData(text), amount, playType);
        }
    }
    return items;
}

} // namespace qb

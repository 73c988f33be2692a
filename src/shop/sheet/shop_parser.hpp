#pragma once

#include "content/csv/csv_table.hpp"
#include "shop/sheet/listing_items.hpp"
#include "shop/sheet/shop_configs.hpp"

namespace qb {

/// Reads the shop sheet: several tables, each named by its title. Unknown tables are logged and left out.
namespace ShopParser {
/// Throws on text that the CSV library refuses.
std::shared_ptr<ShopBigConfig> ParseCSV(std::string_view text);
/// Leaves out of every table that the parser reads each listing that names an item which does not exist, and gives
/// them. The daily deals' ladder steps are no listings.
std::vector<UnknownItem> LeaveOutUnknownItems(ShopBigConfig& shop, const ListingItems::Exists& exists);
/// The fields of the row type of the table of this title, which a table read by its mapping rows names; none for a
/// table that the parser leaves out.
std::vector<std::string_view> RowFields(std::string_view title);
/// The module that reads the table of this title; none for a table that the parser leaves out.
std::optional<ShopModuleType> TypeOf(std::string_view title);
/// The sheet as the game sells it: read, with each listing of an item that the item types do not hold left out and
/// logged, so that no listing takes a payment for nothing.
std::shared_ptr<ShopBigConfig> ParseForSale(std::string_view text);
/// The numbers and contents of an offer's row, whose items go to `playType`.
void ReadOffer(const TableRow& row, ShopSmartIapps::NodeConfig& node, PlayType playType);
/// What an offer is known by in its sheet: its type and id.
std::string OfferKey(const ShopSmartIapps::NodeConfig& node);
/// The shop sheet as the game sells it, of the "balance" bundle or of a festival's; null without the sheet.
std::shared_ptr<ShopBigConfig> GetShopConfig();
std::shared_ptr<ShopBigConfig> GetEventShopConfig(std::string_view bundleName);
} // namespace ShopParser

/// Reads the contents of an offer row: groups `group`1 to `group``count`, stopping at the first empty item cell.
namespace OfferItemsParser {
std::vector<OfferItem> ParseOfferItems(const TableRow& row, PlayType playType, int count, std::string_view group,
                                       std::string_view itemCol, std::string_view amountItems);
} // namespace OfferItemsParser

} // namespace qb

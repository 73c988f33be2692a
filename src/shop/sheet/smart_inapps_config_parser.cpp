#include "shop/sheet/smart_inapps_config_parser.hpp"

#include "content/csv/csv_master.hpp"
#include "content/csv/parse_value.hpp"
#include "shop/sheet/shop_parser.hpp"

namespace qb {

std::vector<std::shared_ptr<ShopSmartIapps::NodeConfig>> SmartInappsConfigParser::ParseNodes(
    std::string_view text) const {
    std::vector<std::shared_ptr<ShopSmartIapps::NodeConfig>> nodes;
    for (const TableRow& row : CSVMaster::ParseCSV(text).Rows()) {
        auto node = std::make_shared<ShopSmartIapps::NodeConfig>();
        node->Type = ParseValue::Auto<SmartIappType>(row.GetValue("General", "Type"), SmartIappType::Novice);
        node->Id = row.GetValue<int>("General", "ID", 0);
        node->PriceFact = row.GetValue<float>("General", "Price", 0);
        node->PriceOriginal = row.GetValue<float>("General", "PriceOriginal", 0);
        node->TimeCooldown = row.GetValue<float>("General", "TimeCooldown", 0);
        node->TimeActive = row.GetValue<float>("General", "TimeActive", 3600);
        node->Items = OfferItemsParser::ParseOfferItems(row, PlayType::events, 3, "Item", "Item", "Amount");
        nodes.push_back(std::move(node));
    }
    return nodes;
}

} // namespace qb

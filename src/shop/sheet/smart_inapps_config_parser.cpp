#include "shop/sheet/smart_inapps_config_parser.hpp"

#include "content/csv/csv_master.hpp"
#include "content/csv/parse_value.hpp"
#include "shop/sheet/shop_parser.hpp"

namespace qb {

std::vector<std::shared_ptr<ShopSmartIapps::NodeConfig>> SmartInappsConfigParser::ParseNodes(
    std::string_view text) const {
    std::vector<std::shared_ptr<ShopSmartIapps::NodeConfig>> nodes;
    FirstRows offers;
    for (const TableRow& row : CSVMaster::ParseCSV(text).Rows()) {
        auto node = std::make_shared<ShopSmartIapps::NodeConfig>();
        node->Type = ParseValue::Auto<SmartIappType>(row.GetValue("General", "Type"), SmartIappType::Novice);
        ShopParser::ReadOffer(row, *node, PlayType::events);
        // The chain keeps every row, in order; an offer of a type and id already met is named.
        offers.Name(row, ShopParser::OfferKey(*node));
        nodes.push_back(std::move(node));
    }
    return nodes;
}

} // namespace qb

#pragma once

#include "shop/sheet/shop_configs.hpp"

namespace qb {

/// Reads an event's sheet of offers: one table, a row per offer, in row order. What the event gives goes to its own
/// pocket.
class SmartInappsConfigParser {
public:
    /// Throws on text that the CSV library refuses.
    std::vector<std::shared_ptr<ShopSmartIapps::NodeConfig>> ParseNodes(std::string_view text) const;
};

} // namespace qb

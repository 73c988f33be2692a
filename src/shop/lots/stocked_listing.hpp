#pragma once

#include "shop/lots/pooled_stock.hpp"

namespace qb::StockedListing {

/// What is left of one listing this period.
using NodeData = PooledStock::NodeData;

/// A section whose every row is on sale, each in its row's amount for the period. The record may outlive its table,
/// which can grow or shrink.
struct ModuleData : BaseData {
    std::shared_ptr<RefTimer> PeriodTimer;
    /// By row; entries beyond the last row are kept for a sheet that gains them back.
    std::vector<NodeData> Nodes;

    DESCRIBE(ModuleData, (BaseData), PeriodTimer, Nodes)
};

/// A row on sale with what is left of it. `Row` has an `item`, a `price`, a `currency` and an `amount` for each period.
template <class Row>
using NodeBox = PooledStock::NodeBox<Row, ModuleData>;

} // namespace qb::StockedListing

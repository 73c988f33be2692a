#pragma once

#include "framework/time/had_periods.hpp"
#include "shop/lots/pooled_stock.hpp"

namespace qb::StockedListing {

/// What is left of one listing this period.
using NodeData = PooledStock::NodeData;

/// A section whose every row is on sale, each in its row's amount for the period. The record may outlive its table,
/// which can grow or shrink.
struct ModuleData : BaseData {
    std::shared_ptr<RefTimer> PeriodTimer;
    /// The periods had, so that a moved clock gives none twice and withholds none.
    HadPeriods PeriodsHad;
    /// By row; entries beyond the last row are kept for a sheet that gains them back.
    std::vector<NodeData> Nodes;

    DESCRIBE(ModuleData, (BaseData), PeriodTimer, Nodes, PeriodsHad)
};

/// A row on sale with what is left of it. `Row` has an `item`, a `price`, a `currency` and an `amount` for each period.
template <class Row>
using NodeBox = PooledStock::NodeBox<Row, ModuleData>;

} // namespace qb::StockedListing

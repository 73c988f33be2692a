#pragma once

#include "framework/save/data_controller.hpp"
#include "framework/time/ref_timer.hpp"
#include "shop/lots/row_entry.hpp"

namespace qb::PooledStock {

/// What is left of one row this period.
struct NodeData {
    /// The row when the entry was made, from 0.
    int LotID = 0;
    int Amount = 0;
    /// Only counted.
    int TotalPurchases = 0;

    DESCRIBE(NodeData, (), LotID, Amount, TotalPurchases)
};

/// A section that shows a pool drawn from its rows, each in a limited amount, renewed at each period. The record may
/// outlive its table, which can grow or shrink.
struct ModuleData : BaseData {
    std::shared_ptr<RefTimer> PeriodTimer;
    /// By row; entries beyond the last row are kept for a table that has them again.
    std::vector<NodeData> Nodes;
    /// The rows' ids on show, in the order that they were drawn.
    std::vector<int> SelectedItemsID;

    DESCRIBE(ModuleData, (BaseData), PeriodTimer, Nodes, SelectedItemsID)
};

/// A row on sale with what is left of it. `Row` has a `weight` and an `amount`.
template <class Row>
class NodeBox : public RowEntry<Row, ModuleData> {
public:
    using RowEntry<Row, ModuleData>::RowEntry;

    bool SoldOut() const { return this->Data().Amount <= 0; }
    float Weight() const { return this->Config().weight; }
    void ResetPurchases() const { this->Data().Amount = this->Config().amount; }
};

} // namespace qb::PooledStock

#pragma once

#include "engine/core/math.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/time/had_periods.hpp"
#include "framework/time/ref_timer.hpp"
#include "shop/lots/item_listing.hpp"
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
    /// The periods had, so that a moved clock gives none twice and withholds none.
    HadPeriods PeriodsHad;
    /// By row; entries beyond the last row are kept for a table that has them again.
    std::vector<NodeData> Nodes;
    /// The rows' ids on show, in the order that they were drawn.
    std::vector<int> SelectedItemsID;

    DESCRIBE(ModuleData, (BaseData), PeriodTimer, Nodes, SelectedItemsID, PeriodsHad)
};

/// Reports the purchase as bought in the section named `source`, and takes one from what is left.
void CountPurchase(NodeData& entry, PurchaseCurrency currency, float price, const std::string& item,
                   std::string_view source);
/// The shop window's report of the item bought.
void ReportBuy(PurchaseCurrency currency, float price, const std::string& item);

/// A row on sale with what is left of it, reported as bought in the section `source`. `Row` has an `item`, a
/// `price`, a `currency` and an `amount` (and a `weight` for a pool drawn by weight); `Record` holds the entries.
template <class Row, class Record = ModuleData>
class NodeBox : public RowEntry<Row, Record>, public ItemListing {
public:
    NodeBox(const Row& row, Record& record, std::size_t index, std::string_view source)
        : RowEntry<Row, Record>(row, record, index), m_Source(source) {}

    float Weight() const { return this->Config().weight; }
    void ResetPurchases() const { this->Data().Amount = this->Config().amount; }

    std::shared_ptr<GIData> Item() const override { return this->Config().item; }
    PurchaseCurrency Currency() const override { return this->Config().currency; }
    /// Whole, as a wallet pays it.
    float Price() const override { return static_cast<float>(ToInt(this->Config().price)); }
    std::optional<int> Left() const override { return this->Data().Amount; }
    bool SoldOut() const override { return this->Data().Amount <= 0; }
    void CountPurchase() override {
        PooledStock::CountPurchase(this->Data(), Currency(), this->Config().price, ItemKey(), m_Source);
    }
    void ReportBuy() const override { PooledStock::ReportBuy(Currency(), this->Config().price, ItemKey()); }

private:
    std::string ItemKey() const { return this->Config().item ? this->Config().item->key.ToString() : std::string(); }

    std::string m_Source;
};

} // namespace qb::PooledStock

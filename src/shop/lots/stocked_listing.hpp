#pragma once

#include "framework/save/data_controller.hpp"
#include "framework/time/ref_timer.hpp"
#include "shop/lots/item_listing.hpp"
#include "shop/lots/row_entry.hpp"

namespace qb::StockedListing {

/// What is left of one listing this period.
struct NodeData {
    /// The row when the entry was made, from 0.
    int ID = 0;
    int PurchasesLeft = 0;

    DESCRIBE(NodeData, (), ID, PurchasesLeft)
};

/// A section whose every row is on sale, each in its row's amount for the period. The record may outlive its table,
/// which can grow or shrink.
struct ModuleData : BaseData {
    std::shared_ptr<RefTimer> PeriodTimer;
    /// By row; entries beyond the last row are kept for a sheet that gains them back.
    std::vector<NodeData> Nodes;

    DESCRIBE(ModuleData, (BaseData), PeriodTimer, Nodes)
};

/// Reports the purchase as bought in the section named `source`, and takes one from what is left.
void CountPurchase(NodeData& entry, PurchaseCurrency currency, int price, const std::string& item,
                   const std::string& source);
/// The shop window's report of the item bought.
void ReportBuy(PurchaseCurrency currency, int price, const std::string& item);

/// A row on sale with what is left of it, reported as bought in the section `source`. `Row` has an `item`, a whole
/// `price`, a `currency` and an `amount` for each period.
template <class Row>
class NodeBox : public RowEntry<Row, ModuleData>, public ItemListing {
public:
    NodeBox(const Row& config, ModuleData& record, std::size_t index, const std::string& source)
        : RowEntry<Row, ModuleData>(config, record, index), m_Source(source) {}

    /// The row's amount again.
    void Restock() const { this->Data().PurchasesLeft = this->Config().amount; }

    std::shared_ptr<GIData> Item() const override { return this->Config().item; }
    PurchaseCurrency Currency() const override { return this->Config().currency; }
    float Price() const override { return static_cast<float>(this->Config().price); }
    std::optional<int> Left() const override { return this->Data().PurchasesLeft; }
    bool SoldOut() const override { return this->Data().PurchasesLeft <= 0; }
    void CountPurchase() override {
        StockedListing::CountPurchase(this->Data(), Currency(), this->Config().price, ItemKey(), m_Source);
    }
    void ReportBuy() const override { StockedListing::ReportBuy(Currency(), this->Config().price, ItemKey()); }

private:
    std::string ItemKey() const { return this->Config().item ? this->Config().item->key.ToString() : std::string(); }

    std::string m_Source;
};

} // namespace qb::StockedListing

#pragma once

#include "shop/hub/shop_controller.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/lots/stocked_listing.hpp"
#include "shop/window/item_section.hpp"

namespace qb {

/// A periodic section whose every row is on sale, each in its row's amount, with all the stock back at each new
/// period and on a new day. Its table is a `PeriodicTable` of rows with an `item`, a whole `price`, a `currency` and
/// an `amount`; it reports its purchases as bought in "Shop" and its type's name. A section whose restock does more
/// overrides `Restock`.
template <class Self, ShopModuleType kType, class Config>
class StockedShopModule : public PeriodicShopModule<Self, kType, Config, StockedListing::ModuleData> {
public:
    using NodeBox = StockedListing::NodeBox<typename Config::Row>;

    /// A period from today's midnight, and each row's whole amount.
    std::shared_ptr<BaseData> CreateNewData() override {
        auto record = std::make_shared<StockedListing::ModuleData>();
        const auto rows = ShopController::GetConfig<Config>(kType);
        if (!rows) return record;
        record->PeriodTimer = this->TodaysPeriod(rows->Period);
        AddEntriesForNewRows(rows->Nodes, record->Nodes, NewEntry);
        return record;
    }

    const std::vector<std::shared_ptr<NodeBox>>& Boxes() const { return nodeBoxes; }

protected:
    /// Pairs the rows with the saved entries by position, checks the day and follows the period. Without the table
    /// there is nothing on sale, and the record stays as it is.
    void AtDataLoaded() override {
        this->config = ShopController::GetConfig<Config>(kType);
        nodeBoxes.clear();
        this->StopCountdown();
        if (!this->config) return;
        nodeBoxes =
            PairByPosition<NodeBox>(this->config->Nodes, this->Data(), NewEntry, "Shop" + std::string(EnumName(kType)));
        this->ValidateDay();
        this->StartCountdown();
    }
    void Restock() override {
        for (const auto& box : nodeBoxes) box->ResetPurchases();
    }
    void AtPeriodEnd() override {
        if (!this->AdvancePeriod()) return;
        if (this->Started()) FillWindow();
        this->OnGotNotify();
    }
    void FillWindow() override {
        if (!windowUnit) return;
        if (!this->config) return windowUnit->ShowNothing();
        windowUnit->Show(nodeBoxes, this->Countdown());
    }

    Ref<ItemSection> windowUnit;
    std::vector<std::shared_ptr<NodeBox>> nodeBoxes;

private:
    using Base = PeriodicShopModule<Self, kType, Config, StockedListing::ModuleData>;

    static StockedListing::NodeData NewEntry(const typename Config::Row& row, int index) {
        return {.LotID = index, .Amount = row.amount};
    }

    DESCRIBE(StockedShopModule, (Base), windowUnit)
};

} // namespace qb

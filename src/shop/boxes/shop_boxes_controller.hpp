#pragma once

#include "shop/hub/shop_module.hpp"
#include "shop/lots/item_listing.hpp"
#include "shop/lots/row_entry.hpp"
#include "shop/sheet/shop_configs.hpp"
#include "shop/window/item_section.hpp"

namespace qb {

namespace ShopBoxes {

/// The purchases of one box so far.
struct NodeData {
    /// The box's row when the record was made.
    int ID = 0;
    int PurchasesCount = 0;

    DESCRIBE(NodeData, (), ID, PurchasesCount)
};

struct ModuleData : BaseData {
    std::vector<NodeData> Nodes;

    DESCRIBE(ModuleData, (BaseData), Nodes)
};

/// A box on sale: its row and its purchases.
class NodeBox : public RowEntry<NodeConfig, ModuleData>, public ItemListing {
public:
    using RowEntry::RowEntry;

    std::shared_ptr<GIData> Item() const override { return Config().item; }
    PurchaseCurrency Currency() const override { return Config().currency; }
    float Price() const override { return static_cast<float>(PriceNow()); }
    /// The start price and one step for each purchase; it grows for ever, and stops at the largest number.
    int PriceNow() const;

    void CountPurchase() override;
    /// At the new price.
    void ReportBuy() const override;
};

} // namespace ShopBoxes

/// Sells board items for coins or crystals, each dearer with every purchase. They go to the pocket of the story board.
class ShopBoxesController : public ShopRecordModule<ShopBoxesController, ShopModuleType::Boxes, ShopBoxes::ModuleConfig,
                                                    ShopBoxes::ModuleData> {
public:
    using NodeBox = ShopBoxes::NodeBox;

    std::shared_ptr<BaseData> CreateNewData() override;

    const std::vector<std::shared_ptr<NodeBox>>& Boxes() const { return nodeBoxes; }

private:
    /// Pairs the rows with the saved entries by position. A row that the sheet gained since gets a new entry; without
    /// the table there are no boxes, and the record stays as it is.
    void AtDataLoaded() override;
    void FillWindow() override;

    Ref<ItemSection> windowUnit;
    std::vector<std::shared_ptr<NodeBox>> nodeBoxes;

    DESCRIBE(ShopBoxesController, (ShopRecordModule), windowUnit)
};

} // namespace qb

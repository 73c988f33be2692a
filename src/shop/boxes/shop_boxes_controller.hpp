#pragma once

#include "shop/hub/shop_module.hpp"
#include "shop/lots/row_entry.hpp"
#include "shop/lots/shop_lot_operator.hpp"
#include "shop/sheet/shop_configs.hpp"
#include "shop/window/shop_window_unit.hpp"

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
class NodeBox {
public:
    NodeBox(const NodeConfig& config, NodeData& data) : m_Config(config), m_Data(data) {}

    const NodeConfig& Config() const { return m_Config; }
    NodeData& Data() const { return m_Data; }
    /// The start price and one step for each purchase; it grows for ever, and stops at the largest number.
    int Price() const;

private:
    NodeConfig m_Config;
    /// An entry of the record, which outlives the boxes made of it.
    NodeData& m_Data;
};

} // namespace ShopBoxes

class BoxLotOperator;

/// The boxes' section of the shop: one listing view for each box.
class ShopWindowBoxesUnit : public ShopWindowUnit {
public:
    ShopModuleType Type() const override { return ShopModuleType::Boxes; }
    /// Views beyond the boxes are hidden.
    ShopWindowBoxesUnit& SetValues(const std::vector<std::shared_ptr<ShopBoxes::NodeBox>>& boxes);

private:
    void Start() override;

    std::vector<Ref<BoxLotOperator>> lots;

    DESCRIBE(ShopWindowBoxesUnit, (ShopWindowUnit), lots)
};

/// Sells board items for coins or crystals, each dearer with every purchase. They go to the pocket of the story board.
class ShopBoxesController : public ShopRecordModule<ShopBoxesController, ShopModuleType::Boxes, ShopBoxes::ModuleConfig,
                                                    ShopBoxes::ModuleData> {
public:
    using NodeBox = ShopBoxes::NodeBox;

    std::shared_ptr<BaseData> CreateNewData() override;

    const std::vector<std::shared_ptr<NodeBox>>& Boxes() const { return nodeBoxes; }

private:
    using Base =
        ShopRecordModule<ShopBoxesController, ShopModuleType::Boxes, ShopBoxes::ModuleConfig, ShopBoxes::ModuleData>;

    /// Pairs the rows with the saved entries by position. A row that the sheet gained since gets a new entry; without
    /// the table there are no boxes, and the record stays as it is.
    void AtDataLoaded() override;
    void AtInit() override;
    void FillWindow() override;
    void AtBuy(const Ref<ShopLotOperator>& lot);

    Ref<ShopWindowBoxesUnit> windowUnit;
    std::vector<std::shared_ptr<NodeBox>> nodeBoxes;

    DESCRIBE(ShopBoxesController, (Base), windowUnit)
};

/// Sells one box.
class BoxLotOperator : public ShopLotOperator {
public:
    void SetBox(const std::shared_ptr<ShopBoxes::NodeBox>& box);
    const std::shared_ptr<ShopBoxes::NodeBox>& Box() const { return m_Box; }

    float Price() const override { return static_cast<float>(m_Box->Price()); }
    qb::PurchaseCurrency PurchaseCurrency() const override { return m_Box->Config().currency; }

private:
    /// Counts the purchase, queues the item in the pocket, flies its icon there and saves at once, so that a kill
    /// keeps the item along with the payment.
    void BuyCallback() override;
    void ValidateView();

    std::shared_ptr<ShopBoxes::NodeBox> m_Box;

    DESCRIBE(BoxLotOperator, (ShopLotOperator))
};

} // namespace qb

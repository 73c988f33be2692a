#pragma once

#include "board/model/currency_type.hpp"
#include "framework/save/base_data.hpp"
#include "services/store/inapp_key.hpp"
#include "shop/markers/manager_indicator.hpp"
#include "shop/sheet/shop_configs.hpp"

namespace qb::SolidCurrency {

/// How often one pack was bought.
struct NodeData {
    /// The pack's row when the record was made.
    int LotID = 0;
    int Purchases = 0;

    void AddPurchase() { Purchases = Purchases == INT_MAX ? Purchases : Purchases + 1; }

    DESCRIBE(NodeData, (), LotID, Purchases)
};

struct ModuleData : BaseData {
    std::vector<NodeData> Nodes;
    /// Never set.
    bool WasPurchase = false;

    DESCRIBE(ModuleData, (BaseData), Nodes, WasPurchase)
};

/// One pack of coins or crystals on sale: its row, its purchases, its key and its marker. The shop's section, the
/// shortage offer and the bonus window all show this one object.
class NodeBox {
public:
    /// `type` is "Soft" or "Hard".
    NodeBox(NodeData& data, const NodeConfig& config, std::string type, Callback<> purchaseCallback);

    const NodeData& Data() const { return m_Data; }
    const NodeConfig& Config() const { return m_Config; }
    const qb::InappKey& InappKey() const { return m_InappKey; }
    /// Null while no feature marks listings.
    const std::shared_ptr<IManagerIndicator>& ManagerIndicator() const { return m_ManagerIndicator; }
    void SetManagerIndicator(std::shared_ptr<IManagerIndicator> marker) { m_ManagerIndicator = std::move(marker); }

    /// The currency that it grants.
    CurrencyType RewardCurrencyType() const;
    /// The first-purchase bonus lasts and the row takes part in it.
    bool UseBonus() const { return m_UseBonus && m_Config.useBonus; }
    /// The amount granted now: multiplied while the bonus applies, and at most the largest number.
    int GetValue() const;
    /// Raises OnChangedUseBonus.
    void SetUseBonus(bool use);
    /// Counts the purchase, then tells the module.
    void SuccessPurchase();

    /// The bonus began or ended: every view of the pack redraws.
    Event<> OnChangedUseBonus;

private:
    /// An entry of the module's record, which outlives the packs made of it.
    NodeData& m_Data;
    NodeConfig m_Config;
    qb::InappKey m_InappKey;
    std::shared_ptr<IManagerIndicator> m_ManagerIndicator;
    bool m_UseBonus = false;
    Callback<> m_PurchaseCallback;
};

} // namespace qb::SolidCurrency

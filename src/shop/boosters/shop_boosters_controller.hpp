#pragma once

#include "shop/hub/shop_module.hpp"
#include "shop/lots/item_listing.hpp"
#include "shop/sheet/shop_configs.hpp"
#include "shop/window/item_section.hpp"

namespace qb {

namespace ShopBoosters {

/// A booster on sale, for crystals at its row's price.
class NodeBox : public ItemListing {
public:
    explicit NodeBox(NodeConfig config) : m_Config(std::move(config)) {}

    const NodeConfig& Config() const { return m_Config; }
    std::shared_ptr<GIData> Item() const override { return m_Config.Item; }
    PurchaseCurrency Currency() const override { return PurchaseCurrency::Hard; }
    float Price() const override { return static_cast<float>(m_Config.Price); }
    /// Nothing is saved: the purchase is only reported.
    void CountPurchase() override;

private:
    NodeConfig m_Config;
};

} // namespace ShopBoosters

/// Sells boosters for crystals at fixed prices. They go to the pocket of the story board. Nothing is saved.
class ShopBoostersController
    : public ShopModule<ShopBoostersController, ShopModuleType::Boosters, ShopBoosters::ModuleConfig> {
private:
    void AtInit() override;
    void FillWindow() override;

    Ref<ItemSection> windowUnit;
    std::vector<std::shared_ptr<ShopBoosters::NodeBox>> nodeBoxes;

    DESCRIBE(ShopBoostersController, (), windowUnit)
};

} // namespace qb

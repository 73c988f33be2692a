#pragma once

#include "framework/time/tween_timer.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/lots/pooled_stock.hpp"
#include "shop/sheet/shop_configs.hpp"
#include "shop/window/item_section.hpp"

namespace qb {

namespace ShopFlash {

using NodeData = PooledStock::NodeData;
using ModuleData = PooledStock::ModuleData;
/// The section's name in the purchase reports.
inline constexpr std::string_view kSource = "ShopDaily";
using NodeBox = PooledStock::NodeBox<NodeConfig>;

} // namespace ShopFlash

/// Sells a pool of listings drawn by weight from its rows, each with its own stock, new every period. No content
/// configures it: it runs when a sheet gives it rows.
class ShopFlashController : public TimedShopModule<ShopFlashController, ShopModuleType::Flash, ShopFlash::ModuleConfig,
                                                   ShopFlash::ModuleData> {
public:
    using NodeBox = ShopFlash::NodeBox;

    std::shared_ptr<BaseData> CreateNewData() override;

    const std::vector<std::shared_ptr<NodeBox>>& SelectedBoxes() const { return selectedBoxes; }
    int PoolSize() const { return poolSize; }

private:
    void AtDataLoaded() override;
    /// Full stock and a new pool.
    void Restock() override;
    void AtPeriodEnd() override;
    void FillWindow() override;
    /// Up to `poolSize` rows, each at most once, by weight.
    std::vector<int> SelectRandomNodesID() const;
    /// False when an id names no row.
    bool SetSelectedBoxes(const std::vector<int>& ids);
    void DrawPool();

    Ref<ItemSection> windowUnit;
    int poolSize = 6;
    std::vector<std::shared_ptr<NodeBox>> nodeBoxes;
    std::vector<std::shared_ptr<NodeBox>> selectedBoxes;

    DESCRIBE(ShopFlashController, (TimedShopModule), windowUnit, poolSize)
};

} // namespace qb

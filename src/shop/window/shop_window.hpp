#pragma once

#include "economy/currency/currency_resolver.hpp"
#include "shop/window/container_shop_blocks.hpp"
#include "shop/window/shop_window_unit.hpp"
#include "shop/window/title_tweener.hpp"
#include "ui/widgets/resolution_adapter.hpp"
#include "ui/windows/unbound_window_tweener.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class CurrencyIndicator;

/// The shop: a strip of pages, each with the sections of its modules, under a title and over the shop's own counters.
class ShopWindow : public Window {
public:
    static constexpr std::string_view m_WindowKey = "ShopWindow";

    /// Once, from the hub.
    void Init(Ref<IShopFestival> festival);
    /// Opens at the page.
    void ShowAt(ShopBlockType type);
    /// Jumps to the page of an open window, without a slide.
    void DoSwipeTo(ShopBlockType type);

    bool IsOpen() const { return m_IsOpen; }
    /// The page asked for by the last ShowAt.
    ShopBlockType RequestedType() const { return type; }
    const std::vector<Ref<CurrencyIndicator>>& Indicators() const { return indicators; }
    const std::vector<Ref<ShopWindowUnit>>& Units() const { return units; }
    const Ref<ContainerShopBlocks>& Blocks() const { return containerShopBlocks; }

private:
    void Awake() override;
    void AtBecomeTempUnhide() override;
    void AtBecomeShow() override;
    void AtEndShow() override;
    void AtBecomeHide() override;
    Tween CreateShowTween() override;
    Tween CreateHideTween() override;

    /// Pings the counter of the listing's currency and asks the economy to handle the shortage.
    void AtNotEnoughToBuy(const Ref<ShopLotOperator>& lot);
    /// The shop's own counters wake with it, and show what was spent or earned meanwhile. The event's tokens show
    /// while the heads-up display would show them.
    void RefreshIndicators() const;

    Ref<UnboundWindowTweener> tweener;
    Ref<Node> content;
    std::vector<Ref<ShopWindowUnit>> units;
    std::vector<Ref<CurrencyIndicator>> indicators;
    Ref<ContainerShopBlocks> containerShopBlocks;
    Ref<ResolutionAdapter> m_ResolutionAdapter;
    Ref<TitleTweener> m_TitleTweener;
    Ref<Button> closeButton;
    Inject<ICurrencyResolver> m_CurrencyResolver;
    /// From the hub; none in a scene without festivals.
    Ref<IShopFestival> m_Festival;
    float offset = 0;
    bool m_IsOpen = false;
    ShopBlockType type = ShopBlockType::Main;

    DESCRIBE(ShopWindow, (Window), tweener, content, units, indicators, containerShopBlocks, m_ResolutionAdapter,
             m_TitleTweener, closeButton, m_CurrencyResolver)
};

} // namespace qb

#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "shop/hub/shop_types.hpp"
#include "ui/tweens/tween_helper.hpp"
#include "ui/widgets/swipe_rule.hpp"

namespace qb {

class IShopFestival;

/// A page of the shop window.
class ShopBlock : public Component {
public:
    ShopBlockType GetShopBlockType() const { return shopBlockType; }
    Node& Rect() { return GetNode(); }
    /// Its x within the strip.
    float PositionX() const { return GetNode().LocalPosition().x; }
    bool IsActive() const { return m_IsActive; }
    float CurrentTypeTerritory() const { return currentTypeTerritory; }
    /// An inactive page is skipped by the pager and the arrows.
    void SetActive(bool active) { m_IsActive = active; }

private:
    ShopBlockType shopBlockType = ShopBlockType::Main;
    /// The stretch around the page that counts as its own.
    float currentTypeTerritory = 0;
    bool m_IsActive = true;

    DESCRIBE(ShopBlock, (Component), shopBlockType, currentTypeTerritory)
};

/// Moves the strip of pages by swipes and two arrows, skipping inactive pages.
class ContainerShopBlocks : public Component, public IDragHandler {
public:
    /// With the page, whenever the strip starts moving or jumps.
    Event<ShopBlockType> StartedMoveToBlock;

    void Init(Ref<IShopFestival> festival);
    /// Puts the strip at the page at once; an inactive or missing page opens the first active one.
    void OnOpenWindow(ShopBlockType type);
    void OpenAtBlock(ShopBlockType type);
    /// Slides to the page.
    void MoveToBlock(ShopBlockType type);
    void KillMoveTween() { moveTween.Kill(); }

    const std::vector<Ref<ShopBlock>>& ShopBlocks() const { return m_ShopBlocks; }
    std::vector<Ref<ShopBlock>> ActiveShopBlocks() const;
    ShopBlockType CurrentType() const { return currentType; }
    ShopBlockType GetPreviousType() const;
    ShopBlockType GetNextType() const;
    Node& RT() { return GetNode(); }

    // The strip's own drag, and one handed on by a page that scrolls the other way.
    void AtStartDrag();
    /// `dx` in interface units.
    void AtDrag(float dx);
    void AtEndDrag();

private:
    void OnBeginDrag(const PointerEvent&) override { AtStartDrag(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { AtEndDrag(); }

    void RecomputeFirstBlock();
    float GetBlockPosition(ShopBlockType type) const;
    Ref<ShopBlock> GetCurrent();
    Ref<ShopBlock> GetPreviousBlock() const;
    Ref<ShopBlock> GetNextBlock() const;
    void ValidateView() const;
    Node& Strip() const;

    std::vector<Ref<ShopBlock>> m_ShopBlocks;
    Ref<Button> leftArrow;
    Ref<Button> rightArrow;
    float autoMoveDuration = 0.4f;
    SwipeRule swipe;

    ShopBlockType currentType = ShopBlockType::Main;
    Tween moveTween;
    Ref<ShopBlock> currentBlock;
    Ref<IShopFestival> m_Festival;
    ShopBlockType m_FirstBlockType = ShopBlockType::Main;
    ShopBlockType m_LastBlockType = ShopBlockType::Purchase;

    DESCRIBE(ContainerShopBlocks, (Component), m_ShopBlocks, leftArrow, rightArrow, autoMoveDuration, swipe)
};

/// A page's scroll, up and down, that hands a sideways drag on to the pager.
class ShopPageScroll : public ScrollRect {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    /// The nearest one above.
    Ref<ContainerShopBlocks> m_Pager;
    /// For the drag under way.
    bool m_IsPaging = false;

    DESCRIBE(ShopPageScroll, (ScrollRect))
};

/// Pointer movement, which is in pixels, in interface units.
float ToInterfaceUnits(float pixels);

} // namespace qb

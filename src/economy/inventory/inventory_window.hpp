#pragma once

#include "economy/inventory/inventory_data.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text.hpp"
#include "framework/injection/markers.hpp"
#include "framework/util/smart_pool.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class GameItem;
class SoftCurrencyController;

/// One slot.
class InventoryWindowItem : public Component {
public:
    /// Not raised by an empty slot.
    Event<> OnItemClick;

    void SetItem(const GIKey& key);
    void SetEmpty();
    Ref<Node> GetSenderTransform() const { return &itemIcon->GetNode(); }

private:
    void Awake() override;

    Ref<Button> clickButton;
    Ref<Button> infoButton;
    Ref<Image> itemIcon;

    std::optional<GIKey> m_Key;

    DESCRIBE(InventoryWindowItem, (Component), clickButton, infoButton, itemIcon)
};

/// The offer of the next slot. It responds only while the player can pay.
class InventoryWindowBuyButton : public Component {
public:
    Event<> OnClick;

    void Init();
    int Price() const { return m_Price; }
    void SetPrice(int price);

private:
    void ValidateBuyButton();

    Ref<Text> priceLabel;
    Ref<Button> button;
    Inject<SoftCurrencyController> m_SoftCurrencyController;

    int m_Price = 0;

    DESCRIBE(InventoryWindowBuyButton, (Component), priceLabel, button, m_SoftCurrencyController)
};

/// The storage's slots, in a grid that scrolls sideways and ends with the offer of one more.
class InventoryWindow : public PopupWindow {
public:
    /// With the slot's index and its icon.
    Event<int, Ref<Node>> OnItemClick;
    Event<> OnSlotBuy;

    void Init(std::shared_ptr<const InventoryConfig> config, std::shared_ptr<InventoryData> data);
    InventoryWindow& Repaint();
    int BuySlotPrice() const { return m_Config->GetSlotUnlockPrice(m_Data->OpenedSlots, m_Data->FreeOpenedSlots); }
    /// Shows where a pulled item has gone: its picture flies there over the window, fading.
    static void DoFlyObject(const Ref<GameItem>& pulled, Vec2 from);

private:
    void AtSlotCreated(const Ref<InventoryWindowItem>& slot);
    void AtBuyClick();
    void AtSlotPaid();
    void RecalculateScroll();

    Ref<InventoryWindowItem> m_SlotTemplate;
    Ref<InventoryWindowBuyButton> buyButton;
    Ref<GridLayoutGroup> parent;
    Ref<Button> m_CloseButton;
    Inject<SoftCurrencyController> m_SoftCurrencyController;

    std::shared_ptr<const InventoryConfig> m_Config;
    std::shared_ptr<InventoryData> m_Data;
    SmartPool<InventoryWindowItem> m_Pool;
    Tween m_ScrollTween;

    DESCRIBE(InventoryWindow, (PopupWindow), m_SlotTemplate, buyButton, parent, m_CloseButton, m_SoftCurrencyController)
};

} // namespace qb

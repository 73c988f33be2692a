/*
 * Shows the stored items as a grid of slots and sells further ones for coins. Init must come
 * first, since it supplies the config, the data and the slot pool that the rest uses; Repaint then
 * matches the slots to the data. A press on the offer goes through the currency controller, and
 * once it is paid the window raises the slot count in the shared InventoryData, marks it and
 * repaints. Slot clicks are passed on to listeners with their index.
 */
#include "economy/inventory/inventory_window.hpp"

#include "board/field/game_item.hpp"
#include "board/field/gi_ghost.hpp"
#include "board/field/icon_provider.hpp"
#include "board/model/gi_config_provider.hpp"
#include "board/model/item_info.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "ui/tweens/flights.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(InventoryWindowItem);
REGISTER(InventoryWindowBuyButton, SceneBeanController{});
REGISTER(InventoryWindow, SceneBeanController{});

void InventoryWindowItem::SetItem(const GIKey& key) {
    m_Key = key;
    itemIcon->sprite = IconProvider::GetGISprite(key);
    itemIcon->SetActive(true);
    // A saved item may be of a type that the sheet no longer has.
    infoButton->SetActive(GIConfigProvider::GetConfig(key) != nullptr);
}

void InventoryWindowItem::SetEmpty() {
    m_Key.reset();
    itemIcon->SetActive(false);
    infoButton->SetActive(false);
}

void InventoryWindowItem::Awake() {
    clickButton->OnClick.Subscribe(this, [this] {
        if (m_Key) OnItemClick();
    });
    // SetEmpty hides this button as it clears the key, and value() relies on that, since it throws
    // without one.
    infoButton->OnClick.Subscribe(this, [this] {
        Require(World::Find<IItemInfoWindows>(Search::All), "the info windows")
            .ShowInfoWindow(InfoRequestSource::Field, m_Key.value(), {});
    });
}

void InventoryWindowBuyButton::Init() {
    button->OnClick.Subscribe(this, [this] { OnClick(); });
    m_SoftCurrencyController->OnChangeValue.Subscribe(this, [this](int) { ValidateBuyButton(); });
}

void InventoryWindowBuyButton::SetPrice(int price) {
    m_Price = price;
    priceLabel->text = std::to_string(price);
    ValidateBuyButton();
}

void InventoryWindowBuyButton::ValidateBuyButton() { button->interactable = m_SoftCurrencyController->CanBuy(m_Price); }

void InventoryWindow::Init(std::shared_ptr<const InventoryConfig> config, std::shared_ptr<InventoryData> data) {
    m_Config = std::move(config);
    m_Data = std::move(data);
    m_Pool = SmartPool(m_SlotTemplate, &parent->GetNode()).ActivateDefaultTransformValidation();
    // Subscribed before Repaint first fills the pool, or the early slots would get no name and no
    // click handler.
    m_Pool.OnItemCreated.Subscribe(this, &InventoryWindow::AtSlotCreated);
    buyButton->Init();
    buyButton->OnClick.Subscribe(this, &InventoryWindow::AtBuyClick);
    m_CloseButton->OnClick.Subscribe(this, &Window::Hide);
}

// Slots are only ever added, so those on show stay in place, under the finger that may be pressing one.
InventoryWindow& InventoryWindow::Repaint() {
    const auto& stored = m_Data->StoredItems;
    // Items beyond the opened slots are still shown: 5 opened slots and 7 items make 7 slots.
    m_Pool.PopMany(std::max(m_Data->OpenedSlots, static_cast<int>(stored.size())) - m_Pool.TotalCount());
    const auto slots = m_Pool.ActiveElements();
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (index < stored.size()) {
            slots[index]->SetItem(stored[index].Item->key);
        } else {
            slots[index]->SetEmpty();
        }
    }
    // Slots added above would otherwise come after the offer, which has to end the grid.
    buyButton->GetNode().SetAsLastSibling();
    buyButton->SetPrice(BuySlotPrice());
    return *this;
}

void InventoryWindow::DoFlyObject(const Ref<GameItem>& pulled, Vec2 from) {
    constexpr float kSeconds = 0.4f;
    const Ref<GIGhost> ghost = GIGhost::CreateGhost(pulled);
    ghost->IconRenderer()->sortingLayer = SortingLayer::UIOverlay;
    ghost->IconRenderer()->sortingOrder = 1;
    ghost->Animate(Tweens::NewSequence()
                       .Append(EasyBezierTweener::DoBezier(&ghost->GetNode(), from, pulled->Position(), kSeconds))
                       .Join(TweenHelper::TweenDOFade(ghost->IconRenderer(), 0, kSeconds)));
}

void InventoryWindow::AtSlotCreated(const Ref<InventoryWindowItem>& slot) {
    // Relies on the pool counting the new slot before it raises the event: the first sees a total
    // of 1 and takes index 0, which matches its place in StoredItems.
    const int index = m_Pool.TotalCount() - 1;
    slot->GetNode().SetName(fmt::format("Slot{}", index));
    slot->OnItemClick.Subscribe(this, [this, slot, index] { OnItemClick(index, slot->GetSenderTransform()); });
}

void InventoryWindow::AtBuyClick() {
    m_SoftCurrencyController->TryBuy(BuySlotPrice(), {this, &InventoryWindow::AtSlotPaid});
    RecalculateScroll();
}

void InventoryWindow::AtSlotPaid() {
    // Sent before the count rises, because BuySlotPrice reads it: with no slot bought yet and a
    // first price of 100 this reports 100, while after the increase it would report 136.
    AnalyticEvents::SendEventCoinSpends(BuySlotPrice(), "OpenInventorySlot", GIKey().ToString());
    m_Data->OpenedSlots = SaturatingAdd(m_Data->OpenedSlots, 1);
    m_Data->MarkData();
    OnSlotBuy();
    Repaint();
}

// Brings the grid's last column into view once the offer, and a cell after it, no longer fit.
void InventoryWindow::RecalculateScroll() {
    constexpr int kVisibleColumns = 7;
    // With 3 rows, 19 slots give 21 / 3 - 7 = 0 and the grid stays; 22 give 24 / 3 - 7 = 1, so it
    // moves by one column.
    const int hiddenColumns = (m_Pool.TotalCount() + 2) / parent->rows - kVisibleColumns;
    if (hiddenColumns <= 0) return;
    const float widthItem = parent->spacing.x + parent->cellSize.x - static_cast<float>(parent->padding.left / 4);
    m_ScrollTween.Kill();
    m_ScrollTween =
        TweenHelper::TweenDOAnchorPosX(&parent->GetNode(), -widthItem * static_cast<float>(hiddenColumns), 1);
}

} // namespace qb

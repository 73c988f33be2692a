/*
 * Moves items between the story board and storage. A drop on the button becomes a copy in the
 * saved record and leaves the field; a tap on a slot takes the record out, shifts its timers by
 * the time spent stored and creates the item on a free tile. Each change made here to the record
 * is followed by MarkData. Preload and Init connect the button and the window to these steps.
 */
#include "economy/inventory/inventory_controller.hpp"

#include "board/field/gi_master.hpp"
#include "board/field/play_type_master.hpp"
#include "board/model/gi_config_provider.hpp"
#include "board/model/module_datas.hpp"
#include "content/localization/localization.hpp"
#include "economy/inventory/inventory_button.hpp"
#include "economy/inventory/inventory_window.hpp"
#include "ui/windows/ui_warning.hpp"

namespace qb {

REGISTER(InventoryController, Stage{PhaseM3, 540}, Stage{PhaseC2, 90}, SceneBeanController{});

namespace {

bool IsBusy(const GIData& item) {
    return std::ranges::any_of(item.modules, [](const auto& module) {
        // Modules without this interface never hold an item back.
        const auto state = std::dynamic_pointer_cast<ModuleDatas::INotHidableWhenActive>(module);
        return state && state->IsActive();
    });
}

bool IsStorable(const GameItem& item) { return !item.HasBox(GIModuleType::Bubble); }

// A timer started at 10:00, stored at 10:05 and taken out at 11:05 moves by 60 minutes to a start
// of 11:00, so its 5 minutes of progress remain.
void PostponeTimers(const GIData& item, TimeSpan span) {
    for (const auto& module : item.modules) {
        const auto state = std::dynamic_pointer_cast<ITimerData>(module);
        const auto timer = state ? state->MainTimer() : nullptr;
        // A timer that was never started must stay recognisable as such.
        if (timer && !timer->IsDefault()) timer->SetStartTime(timer->StartTime() + span);
    }
}

} // namespace

void InventoryController::OpenFreeSlot() {
    Data().FreeOpenedSlots = SaturatingAdd(Data().FreeOpenedSlots, 1);
    Data().OpenedSlots = SaturatingAdd(Data().OpenedSlots, 1);
    Data().MarkData();
    OnSlotBuy(SlotsTotal());
}

std::vector<GIKey> InventoryController::GetItemFromInventory(const GIKey& key) const {
    std::vector<GIKey> keys;
    for (const InventoryData::ItemNode& node : Data().StoredItems) {
        if (node.Item->key == key) keys.push_back(key);
    }
    return keys;
}

bool InventoryController::IsCatchesDrop(const Ref<GameItem>& item) {
    // Busy items pass this test; CatchDrop takes them and sends them back.
    return uiButton->IsHover() && HasEmptySlot() && IsStorable(*item);
}

void InventoryController::CatchDrop(Ref<GameItem> item) {
    if (IsBusy(*item->Data())) {
        MotionController::SendItemHome(item);
    } else {
        Data().StoredItems.push_back({.Item = item->Data()->Copy()});
        Data().MarkData();
        GIMaster::Field()->RemoveItem(item);
    }
    buttonEffector->DoCatchDrop();
}

void InventoryController::PullItemFromInventory(int slot, Ref<Node> sender) {
    auto& stored = Data().StoredItems;
    // A copy, because the erase below ends the stored node's life; the checked access throws for a
    // slot out of range.
    const InventoryData::ItemNode node = stored.at(static_cast<std::size_t>(slot));
    // The two early returns come before the erase, so an item without a config or a free tile
    // stays stored.
    if (!GIConfigProvider::GetConfig(node.Item->key)) {
        return Log::Error("Не найден конфиг предмета {}", node.Item->key);
    }
    const std::optional<Point> tile = GIMaster::Field()->TryGetFirstEmptyPoint();
    if (!tile) return UIWarning::Show(Localize("field_full"), sender->Position(), UIWarning::kBoardWarningSize);

    // Out of storage first, for one of the field's listeners may save the game.
    stored.erase(stored.begin() + slot);
    Data().MarkData();
    node.Item->coordinates = *tile;
    // Done before CreateItem, so that the item starts with its timers already shifted.
    PostponeTimers(*node.Item, TimeMaster::Now() - node.InputDate.Value());
    if (const Ref<GameItem> item = GIMaster::Field()->CreateItem(node.Item)) {
        InventoryWindow::DoFlyObject(item, sender->Position());
    }
    // The erase moves later items down a slot: after taking 1 from slots 0, 1 and 2, the former 2
    // is 1.
    window->Repaint();
}

void InventoryController::Preload() {
    Controller::Preload();
    if (uiButton) uiButton->OnClick.Subscribe(this, [this] { window->Repaint().Show(); });
}

void InventoryController::Init() {
    if (!window) return;
    InitWindow();
    // Other play types keep the window's wiring but get no drag effects.
    if (!PlayTypeMaster::IsStoryType()) return;
    buttonEffector->Init();
    MotionController::OnItemBecomesDrag.Subscribe(
        this, [this](const Ref<GameItem>& item) { buttonEffector->SetDragListenEnabled(IsStorable(*item)); });
}

void InventoryController::SetGameType(PlayType playType) {
    if (uiButton) uiButton->SetActive(playType == PlayType::story);
}

std::shared_ptr<BaseData> InventoryController::CreateNewData() {
    const auto data = std::make_shared<InventoryData>();
    data->OpenedSlots = config->startSlotsCount;
    return data;
}

void InventoryController::InitWindow() {
    window->Init(config, m_Data);
    window->OnItemClick.Subscribe(this, &InventoryController::PullItemFromInventory);
    window->OnSlotBuy.Subscribe(this, [this] { OnSlotBuy(SlotsTotal()); });
    window->OnShowComplete.Subscribe(this, [this] { SetWindowActive(true); });
    window->OnHideComplete.Subscribe(this, [this] { SetWindowActive(false); });
}

void InventoryController::SetWindowActive(bool active) {
    // Set before the event, so that a listener asking IsWindowActive gets the new answer.
    m_IsWindowActive = active;
    (active ? OnWindowActivated : OnWindowDeactivated)();
}

} // namespace qb

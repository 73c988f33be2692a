/*
 * Links selection, swaps and button presses to the info panel, and keeps the data of the last sold
 * item so that the sale can be undone. While that data is held, validation requests leave the
 * panel alone; a change of selection discards it. Actions are run by the controller registered for
 * the box's module type, and the panel is then pointed at whatever lies on the tile.
 */
#include "mechanics/info_panel/info_panel_controller.hpp"

#include "board/model/gi_config_provider.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "mechanics/info_panel/info_panel.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "mechanics/sell/sell_module.hpp"

namespace qb {

REGISTER(InfoPanelController, Stage{PhaseC2, 270}, SceneBeanController{});

void InfoPanelController::Preload() {
    Controller::Preload();
    SelectionController::Instance()->OnSelectionChange.Subscribe(this, &InfoPanelController::AtSelectionChange);
    view->OnAction.Subscribe(this, &InfoPanelController::AtAction);
    view->OnUnsell.Subscribe(this, &InfoPanelController::AtUnsell);
}

void InfoPanelController::Init() { GIMaster::OnSwap.Subscribe(this, &InfoPanelController::SelectOnSwap); }

// The texts are there only now.
OperationStatus InfoPanelController::PostInit() {
    AtValidateRequest();
    return {};
}

void InfoPanelController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    for (const auto& controller : WithRole<IActionModuleController>(controllers)) {
        m_ActionControllers.Add(controller->ModuleType(), controller);
    }
}

void InfoPanelController::AtSelectionChange(const Ref<GameItem>& item) {
    m_SavedSelledItem.reset();
    view->SetItem(item);
}

void InfoPanelController::AtValidateRequest() {
    // Showing the item anew during an undo offer would replace the offer with the empty panel.
    if (!m_SavedSelledItem) view->SetItem(view->SelectedItem());
}

void InfoPanelController::SelectOnSwap(const Ref<GameItem>& oldItem, const Ref<GameItem>& newItem) {
    // A swap replaces the item object, so the panel must follow to the new one; swaps of other
    // items do not touch it.
    if (view->SelectedItem() == oldItem) view->SetItem(newItem);
}

void InfoPanelController::AtAction(const std::shared_ptr<GIBox::Base>& box) {
    // Item and type are read before the action runs, as the action may remove or replace the item.
    const Ref<GameItem> item = box->Parent();
    const GIModuleType type = box->ModuleType();
    Require(m_ActionControllers.Find(type), fmt::format("the controller of {}", EnumName(type)))->ExecuteAction(box);
    if (type == GIModuleType::Sell && item->IsRemovingNow()) return CacheSelledItem(item);
    // Looked up afresh, because the action may have put another item on the tile. An empty tile
    // ends the selection.
    const Ref<GameItem> onTile = GIMaster::GetItemAt(item->Coordinates());
    if (!onTile) return SelectionController::Instance()->Deselect();
    view->SetItem(onTile);
}

void InfoPanelController::CacheSelledItem(const Ref<GameItem>& item) {
    // A copy, so the record outlives the removed item and keeps its key and coordinates.
    m_SavedSelledItem = item->Data()->Copy();
    view->SetUnsellState(*item);
}

void InfoPanelController::AtUnsell() {
    // Emptying the record first makes a second press do nothing, so one sale is undone once.
    const auto sold = std::exchange(m_SavedSelledItem, nullptr);
    if (!sold) return;
    const auto sale = GIConfigProvider::RequireConfig(sold->key)->GetModule<ModuleConfigs::Sell>();
    const auto coins = SoftCurrencyController::Instance();
    // Takes back what the sale paid: with 120 coins and a price of 20, 100 remain.
    coins->SetValue(coins->Value() - Require(sale, "the item's price").price);

    const auto field = GIMaster::Field();
    if (field->IsFull()) {
        Pocket::AddItemToQueue(sold, PlayType::story);
        return view->SetDefault();
    }
    // The pocket or an auto-spawner may have taken the tile meanwhile.
    const Point home = sold->coordinates;
    // The old tile is preferred. The full-field check above ensures that an empty one exists when
    // it is taken.
    const Point tile = field->IsPointBusy(home) ? field->GetNearEmptyPoint(home) : home;
    CreateInPlace(*sold, tile);
    view->SetItem(GIMaster::GetItemAt(tile));
}

} // namespace qb

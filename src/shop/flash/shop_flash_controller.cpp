#include "shop/flash/shop_flash_controller.hpp"

#include "framework/time/time_master.hpp"
#include "framework/util/weights.hpp"
#include "shop/hub/shop_controller.hpp"

namespace qb {

// No stage: no scene starts it.
REGISTER(ShopFlashController);

std::shared_ptr<BaseData> ShopFlashController::CreateNewData() {
    auto record = std::make_shared<ModuleData>();
    const auto rows = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Flash);
    if (!rows) return record;
    record->PeriodTimer = TodaysPeriod(rows->Period);
    // The nodes and the first pool come when the record arrives, as for a record that the sheet has outgrown.
    return record;
}

void ShopFlashController::AtDataLoaded() {
    config = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Flash);
    nodeBoxes.clear();
    selectedBoxes.clear();
    StopCountdown();
    if (!config) return;
    ModuleData& record = Data();
    // Paired by position, as the daily module does: rows that the record lacks get a node with full stock.
    nodeBoxes = PairByPosition<NodeBox>(
        config->Nodes, record,
        [](const ShopFlash::NodeConfig& row, int index) {
            return ShopFlash::NodeData{index, row.amount, 0};
        },
        ShopFlash::kSource);
    if (!record.PeriodTimer) record.PeriodTimer = TodaysPeriod(config->Period);
    // A saved pool that names a row no longer there is drawn anew.
    if (record.SelectedItemsID.empty() || !SetSelectedBoxes(record.SelectedItemsID)) DrawPool();
    ValidateDay();
    StartCountdown();
}

std::vector<int> ShopFlashController::SelectRandomNodesID() const {
    std::vector<ShopFlash::NodeConfig> rows;
    for (const auto& box : nodeBoxes) rows.push_back(box->Config());
    std::vector<int> ids;
    while (static_cast<int>(ids.size()) < poolSize && !rows.empty()) {
        const std::size_t index = &Weights::BaseSerch(rows) - rows.data();
        ids.push_back(rows[index].id);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return ids;
}

bool ShopFlashController::SetSelectedBoxes(const std::vector<int>& ids) {
    selectedBoxes.clear();
    for (const int id : ids) {
        if (id < 1 || id > static_cast<int>(nodeBoxes.size())) {
            selectedBoxes.clear();
            return false;
        }
        selectedBoxes.push_back(nodeBoxes[id - 1]);
    }
    Data().SelectedItemsID = ids;
    return true;
}

void ShopFlashController::DrawPool() { SetSelectedBoxes(SelectRandomNodesID()); }

void ShopFlashController::Restock() {
    for (const auto& box : nodeBoxes) box->ResetPurchases();
    DrawPool();
}

void ShopFlashController::AtPeriodEnd() {
    if (AdvancePeriod()) OnGotNotify();
}

void ShopFlashController::FillWindow() {
    if (windowUnit && Countdown()) windowUnit->Show(selectedBoxes, Countdown());
}

} // namespace qb

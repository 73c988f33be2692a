/*
 * Replaces an item by its config's target once its timer completes. An item whose time is already
 * over when it is created is replaced at once and gets no box; the others get one whose
 * OnTimerComplete does the same.
 */
#include "mechanics/auto_upgrade/auto_upgrade_controller.hpp"

#include "mechanics/actions/action_module.hpp"
#include "mechanics/auto_upgrade/auto_upgrade_module.hpp"
#include "mechanics/producers/board_boxes.hpp"

namespace qb {

REGISTER(AutoUpgradeController, Stage{PhaseC2, 80});

namespace {

void UpgradeItem(const Ref<GameItem>& item, const ModuleConfigs::AutoUpgrade& config) {
    // The old item leaves first, since its successor takes the same tile.
    GIMaster::Field()->RemoveItem(item);
    CreateInPlace(*config.target, item->Coordinates());
}

} // namespace

void AutoUpgradeController::Preload() {
    Controller::Preload();
    GIMaster::Field()->OnItemCreated.Subscribe(this, &AutoUpgradeController::AtItemCreated);
}

void AutoUpgradeController::AtItemCreated(const Ref<GameItem>& item) {
    const auto config = item->Config()->GetModule<ModuleConfigs::AutoUpgrade>();
    // An item that is already off the board must not go on, as its upgrade would put a target on
    // the tile it left.
    if (!config || !IsOnBoard(item)) return;
    const auto data = GetOrAddDefaultModuleData<ModuleDatas::AutoUpgrade>(
        *item, [&](auto& fresh) { fresh.upgradeTimer = TimeMaster::GetRefTimer(config->time); });
    if (data->upgradeTimer->IsCompleted()) return UpgradeItem(item, *config);

    const auto box = std::make_shared<GIBox::AutoUpgrade>(data, config);
    box->OnTimerComplete.Subscribe(item, [item, config] { UpgradeItem(item, *config); });
    item->AddBox(box);
}

} // namespace qb

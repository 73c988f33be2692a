/*
 * Gives items that have an AutoSpawn config their box and tells it when to throw. A new item may
 * throw at once; afterwards a box with charges left over is tried again when a tile beside it
 * empties or its own item moves. Paying crystals ends the running period early, and a time boost
 * goes to the running boxes through SkipTime.
 */
#include "mechanics/auto_spawn/auto_spawn_controller.hpp"

#include "mechanics/producers/board_boxes.hpp"
#include "services/analytics/analytic_master.hpp"
#include "services/sound/sound_controller.hpp"

namespace qb {

REGISTER(AutoSpawnController, Stage{PhaseC2, 550}, SceneBeanController{});

namespace {

/// The item's box, if it has charges and no room for them.
std::shared_ptr<GIBox::AutoSpawn> WaitingBox(const Ref<GameItem>& item) {
    // A null item and an item without this box both come out as null, so callers need a single
    // test.
    const auto box = item ? item->GetBox<GIBox::AutoSpawn>() : nullptr;
    return box && box->IsWaitingForRoom() ? box : nullptr;
}

} // namespace

void AutoSpawnController::Preload() {
    Controller::Preload();
    MotionController::OnItemMovedFrom.Subscribe(this, [this](const Ref<GameItem>& item, Point) { AtItemMoved(item); });
}

void AutoSpawnController::AtItemCreated(Ref<GameItem> item) {
    const auto config = item->Config()->GetModule<ModuleConfigs::AutoSpawn>();
    if (!config) return;
    // An existing record wins over the config: startAmount and a new timer serve only an item that
    // has none.
    const auto data = GetOrAddDefaultModuleData<ModuleDatas::AutoSpawn>(*item, [&](auto& fresh) {
        fresh.contains = config->startAmount;
        fresh.timerActive = config->CanRestore();
        if (fresh.timerActive) fresh.spawnTimer = TimeMaster::GetRefTimer(config->restoreTime);
    });
    const auto box = std::make_shared<GIBox::AutoSpawn>(data, config);
    box->OnProduced.Subscribe(this, [this] { m_SoundController->PlaySound("Spawn_in_time"); });
    // The box must be on the item, with its sound subscribed, before it produces: TryProduce works
    // from Parent(), and the first throw may come within this very method.
    item->AddBox(box);
    box->AttachTweener(lightningPrefab, false);
    box->ProduceWhenAllowed();
}

void AutoSpawnController::AtTileBecomesEmpty(Point point) {
    for (const Point neighbour : GIMaster::Field()->GetNotEmptyTilesDonut(point)) {
        // One emptied tile has room for one item, so the first waiting neighbour ends the search.
        if (const auto box = WaitingBox(GIMaster::GetItemAt(neighbour))) return box->TryProduce();
    }
}

void AutoSpawnController::AtItemMoved(const Ref<GameItem>& item) {
    if (const auto box = WaitingBox(item)) box->TryProduce();
}

void AutoSpawnController::ExecuteAction(const std::shared_ptr<GIBox::Base>& box) {
    const auto producer = BoxAs<GIBox::AutoSpawn>(box);
    // A refused payment leaves the timer running.
    if (!TryPayCrystals(producer->SpeedUpPrice(), "TryBoostClickSpawn")) return;
    producer->StopTimer();
    AnalyticMaster::Event("crystal_spent")
        .Where("value", producer->SpeedUpPrice())
        .Where("type", "AutoSpawnFastComplete")
        .Where("item_id", producer->Parent()->Key().ToString())
        .Submit();
}

void AutoSpawnController::AtPlayAnim() {
    for (const auto& box : RunningBoxesOnBoard<GIBox::AutoSpawn>()) shake.Play(box->Parent());
}

void AutoSpawnController::AtTimeBoost(float seconds) {
    for (const auto& box : RunningBoxesOnBoard<GIBox::AutoSpawn>()) box->SkipTime(seconds);
}

} // namespace qb

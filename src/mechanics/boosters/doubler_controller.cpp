/*
 * Turns a doubler into a copy of the item it is dropped on. Merge removes the doubler, creates the
 * copy from the target's data, announces it through OnMerge, and plays the burst over the target,
 * which stays hidden until that ends.
 */
#include "mechanics/boosters/doubler_controller.hpp"

#include "board/merge/merge_controller.hpp"
#include "mechanics/boosters/booster_burst.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {

REGISTER(DoublerController, Stage{PhaseC2, 190}, SceneBeanController{});

void DoublerController::Init() { m_MergeEffectPool->Init(); }

bool DoublerController::CanToMerge(const Ref<GameItem>& doubler, const Ref<GameItem>& target) {
    return IsMergable(*doubler) && IsMergableWithBooster(*target, &ModuleConfigs::Merge::allowDoublerMerge);
}

void DoublerController::Merge(Ref<GameItem> doubler, Ref<GameItem> target) {
    // A doubler dropped on another changes nothing.
    if (IsMergable(*target)) return;
    Log::Info("Doubler {}", doubler->Key());
    // The doubler's tile must be free before the copy can take it.
    GIMaster::Field()->RemoveItem(doubler);
    const Ref<GameItem> copy = CreateFlying(*target->Data(), doubler->Coordinates(), doubler->Position());
    OnMerge(copy);

    PlayBoosterBurst(*m_MergeEffectPool, GIGhost::CreateGhost(target), {target});
    AnalyticEvents::SendEventBoostActivated("Duplicate", target->Key().ToString());
    MergeController::PlayMergeSound(*copy);
}

} // namespace qb

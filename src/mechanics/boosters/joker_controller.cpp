/*
 * Merges a joker with an ordinary item by creating that item's merge result on its tile. The board
 * changes at once; the animation follows with ghosts of the two removed items, and its end raises
 * OnMergeTweenComplete, to which Init ties the hiding of the merge effect.
 */
#include "mechanics/boosters/joker_controller.hpp"

#include "board/field/gi_ghost.hpp"
#include "board/field/gi_master.hpp"
#include "board/input/selection_controller.hpp"
#include "board/merge/merge_controller.hpp"
#include "board/model/gi_config_provider.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {

REGISTER(JokerController, Stage{PhaseC2, 210}, SceneBeanController{});

namespace {

// Call it only for an item with a Merge module: the pointer is not tested here.
const GIData& MergeResultOf(const GameItem& item) {
    return *item.Config()->GetModule<ModuleConfigs::Merge>()->mergeResult;
}

} // namespace

void JokerController::Init() {
    OnMergeTweenComplete.Subscribe(MergeController::Instance(), &MergeController::HideJokerMergeEffect);
}

bool JokerController::CanToMerge(const Ref<GameItem>& joker, const Ref<GameItem>& target) {
    return IsMergable(*joker) && IsMergableWithJoker(*target);
}

bool JokerController::IsMergableWithJoker(const GameItem& item) {
    // The order matters: IsMergableWithBooster makes sure of the Merge module before MergeResultOf
    // reads it. The lookup then turns down a result that has no config.
    return !IsMergable(item) && IsMergableWithBooster(item, &ModuleConfigs::Merge::allowJokerMerge) &&
           GIConfigProvider::GetConfig(MergeResultOf(item).key);
}

void JokerController::Merge(Ref<GameItem> joker, Ref<GameItem> target) {
    // Both go first, which frees the target's tile for the result.
    GIMaster::Field()->RemoveItems({joker, target});
    const Ref<GameItem> created = GIMaster::Field()->CreateItem(MergeResultOf(*target).CopyAt(target->Coordinates()));
    MergeController::Instance()
        ->PlayCreation(GIGhost::CreateGhost(joker), GIGhost::CreateGhost(target), created)
        .OnKill({this, [this] { OnMergeTweenComplete(); }});

    SelectionController::Instance()->Select(created);
    AnalyticEvents::SendEventBoostActivated("Joker", target->Key().ToString());
    OnMerge(created);
    MergeController::PlayMergeSound(*created);
}

} // namespace qb

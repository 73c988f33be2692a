/*
 * Cuts an item into two with the id below, or adds one splitter's charges to another. CanToMerge
 * checks what Split then relies on: a config for the lower id, and either an empty tile or a last
 * charge that frees one. The charges live in the item's module data, which the box made at
 * creation gives access to.
 */
#include "mechanics/boosters/splitter_controller.hpp"

#include "board/effects/destruction_tween_builder.hpp"
#include "board/model/gi_config_provider.hpp"
#include "mechanics/actions/action_module.hpp"
#include "mechanics/boosters/booster_burst.hpp"
#include "mechanics/boosters/splitter_module.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {

REGISTER(SplitterController, Stage{PhaseC2, 410});

namespace {

// Returns a reference into the item's data, so changing the result changes the stored count.
int& Charges(const GameItem& splitter) { return splitter.GetBox<GIBox::Splitter>()->Data().currentCount; }

// An item with id 5 gives two with id 4. The result may have no config, which is why CanToMerge
// looks it up.
GIKey HalfOf(const GameItem& item) { return {item.Key().id - 1, item.Key().collection}; }

} // namespace

void SplitterController::Init() { m_MergeEffectPool->Init(); }

void SplitterController::AtItemCreated(Ref<GameItem> item) {
    if (const auto config = item->Config()->GetModule<ModuleConfigs::Splitter>()) {
        // Data that is already there keeps its charges; a newly added module starts with one.
        item->AddBox(std::make_shared<GIBox::Splitter>(item->Data()->GetOrAddModule<ModuleDatas::Splitter>(), config));
    }
}

bool SplitterController::CanToMerge(const Ref<GameItem>& splitter, const Ref<GameItem>& target) {
    if (!IsMergable(*splitter)) return false;
    const bool canBeSplit = IsMergableWithBooster(*target, &ModuleConfigs::Merge::allowSplitterMerge) &&
                            GIConfigProvider::GetConfig(HalfOf(*target));
    const bool hasRoom = GIMaster::Field()->IsFull() ? Charges(*splitter) == 1 : Charges(*splitter) >= 1;
    return (canBeSplit || IsMergable(*target)) && hasRoom;
}

void SplitterController::Merge(Ref<GameItem> splitter, Ref<GameItem> target) {
    if (IsMergable(*target)) {
        Join(splitter, target);
    } else {
        Split(splitter, target);
    }
}

void SplitterController::Join(const Ref<GameItem>& splitter, const Ref<GameItem>& target) const {
    Charges(*target) += Charges(*splitter);
    const Ref<GIGhost> ghost = DestroyOld(splitter);
    ghost->Animate(destructionTweenBuilder->BuildTween(ghost));
}

void SplitterController::Split(const Ref<GameItem>& splitter, const Ref<GameItem>& target) {
    const auto field = GIMaster::Field();
    const bool isSpent = --Charges(*splitter) == 0;
    const Point aside = isSpent ? splitter->Coordinates() : field->GetNearEmptyPoint(target->Coordinates());
    // The splitter has to leave before the second half is created, because that half takes its
    // tile.
    if (isSpent) field->RemoveItem(splitter);
    AnalyticEvents::SendEventBoostActivated("Splitter", target->Key().ToString());

    const Ref<GameItem> second = field->CreateItem(HalfOf(*target), aside);
    field->RemoveItem(target);
    const Ref<GameItem> first = field->CreateItem(HalfOf(*target), target->Coordinates());

    const auto jumpOut = [second, from = target->Position()] {
        // The burst calls this later, when the second half may already have left the board.
        if (IsOnBoard(second)) second->DoCreateFrom(from);
    };
    PlayBoosterBurst(*m_MergeEffectPool, GIGhost::CreateGhost(target), {first, second}, {this, jumpOut});
    OnMerge(second);
}

} // namespace qb

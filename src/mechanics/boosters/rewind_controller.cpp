/*
 * Keeps time in rewind items and spends it on other items' timers. Merge either joins two rewinds,
 * adding up their stores, or offers the store to the target's timers one after another until it is
 * used up or no timer is left. The store lives in the item's data, so a rewind that is not used up
 * keeps the rest for its next use.
 */
#include "mechanics/boosters/rewind_controller.hpp"

#include "content/localization/time_text.hpp"
#include "mechanics/boosters/rewind_effects.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "mechanics/timers/timed_box.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {

REGISTER(RewindController, Stage{PhaseC2, 480});

namespace {

// Returns a reference into the item's data, so that assigning to the result changes the stored
// time.
float& Store(const GameItem& rewind) { return rewind.Data()->GetOrAddModule<ModuleDatas::Rewind>()->currentTimeRewind; }

/// In the order in which they are served.
std::vector<std::shared_ptr<IRewindable>> RewindableTimers(const GameItem& item) {
    auto timers = item.GetBoxes<IRewindable>();
    std::erase_if(timers, [](const auto& timer) { return !timer->GetActiveTimer() || timer->IsIgnoreRewind(); });
    // Lower priorities come first, and equal ones keep the order of their boxes.
    std::ranges::stable_sort(timers, {}, &IRewindable::Priority);
    return timers;
}

std::shared_ptr<IControlClocks> VisibleClock(const GameItem& item) {
    const auto clocks = item.GetBoxes<IControlClocks>();
    const auto visible = std::ranges::find_if(clocks, &IControlClocks::IsTimerVisible);
    return visible == clocks.end() ? nullptr : *visible;
}

/// Whether the timers took the whole store.
bool SpendStore(const GameItem& rewind, const GameItem& target) {
    for (const auto& timer : RewindableTimers(target)) {
        // Asked again before each timer, because finishing one may remove the target.
        if (target.IsRemovingNow() || !rewind.AllowInteraction(timer->GetMpduleType())) continue;
        // Each timer is offered what the ones before it left: an AutoSpawn box with 40 seconds to
        // go takes 40 of 100 and passes on 60.
        const RewindResult result = timer->RewindTime(Store(rewind));
        // The store is not written back here, as the caller then destroys the rewind.
        if (result.toDestroy) return true;
        Store(rewind) = result.secondsLeft;
    }
    return false;
}

} // namespace

void GIBox::Rewind::WriteCustomData(const Ref<GameItem>& dragged, const Ref<GameItem>& created) {
    // Replaces the store that the created item started with: 30 and 45 make 75.
    if (created->HasBox(ModuleType())) Store(*created) = Data().currentTimeRewind + Store(*dragged);
}

void RewindController::AtItemCreated(Ref<GameItem> item) {
    const auto config = item->Config()->GetModule<ModuleConfigs::Rewind>();
    if (!config) return;
    // The full store of maxTimeRewind is only for an item without a record, so a partly used
    // rewind keeps what it had.
    const auto data = GetOrAddDefaultModuleData<ModuleDatas::Rewind>(
        *item, [&](auto& fresh) { fresh.currentTimeRewind = config->maxTimeRewind; });
    item->AddBox(std::make_shared<GIBox::Rewind>(data, config));
}

bool RewindController::CanToMerge(const Ref<GameItem>& rewind, const Ref<GameItem>& target) {
    return IsMergable(*rewind) && (IsMergable(*target) || IsMergableWithRewind(*target));
}

bool RewindController::IsMergableWithRewind(const GameItem& item) {
    return IsWithinReach(item) && !RewindableTimers(item).empty();
}

void RewindController::Merge(Ref<GameItem> rewind, Ref<GameItem> target) {
    // Another rewind is joined and not rewound, whether or not it has timers of its own.
    if (IsMergable(*target)) {
        Join(rewind, target);
    } else {
        RewindModules(rewind, target);
    }
}

void RewindController::Join(const Ref<GameItem>& rewind, const Ref<GameItem>& target) const {
    // Taken before the sum, because the tween needs the old text as well as the new.
    const std::string before = SecondsText::ToClockString(Store(*target));
    Store(*target) += Store(*rewind);
    m_PairTweenBuilder->BuildMergeRewindPairTween(target, DestroyOld(rewind), before,
                                                  SecondsText::ToClockString(Store(*target)));
}

void RewindController::RewindModules(const Ref<GameItem>& rewind, const Ref<GameItem>& target) const {
    AnalyticEvents::SendEventBoostActivated("Rewind", target->Key().ToString());
    const auto clock = VisibleClock(*target);
    if (!clock) return;
    // Read before SpendStore moves the timers, as the tween runs from this value to the later one.
    const float before = clock->CurrentStatus().Percent();
    const bool isSpent = SpendStore(*rewind, *target);
    // A clock that the rewind has hidden counts as complete, so the tween runs to 1.
    const float after = clock->IsTimerVisible() ? clock->CurrentStatus().Percent() : 1;
    if (isSpent) {
        m_ClockTweenBuilder->BuildDestryClockTween(target, DestroyOld(rewind), before, after);
    } else {
        m_ClockTweenBuilder->BuildPartialClockTween(target, before, after);
    }
}

} // namespace qb

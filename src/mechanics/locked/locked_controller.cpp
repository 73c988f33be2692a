/*
 * Runs the course of locked items: an item created with the lock module gets a box, a merge nearby
 * breaks its crate, and crystals or an advertisement clear the web. Both of these last ways end in
 * Unlock, whose event reaches MergeController through the subscription made in Init. The button
 * for crystals follows the same order, as it stays hidden until the crate is gone.
 */
#include "mechanics/locked/locked_controller.hpp"

#include "board/effects/destruction_tween_builder.hpp"
#include "board/field/gi_master.hpp"
#include "board/merge/merge_controller.hpp"
#include "mechanics/actions/module_action_operator.hpp"
#include "mechanics/ads/ads_action_controller.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {

/// The button that clears a web for crystals.
class LockedActionOperator : public BoxOperator<GIBox::Locked, GIModuleType::Locked> {
public:
    std::string GetKeyLabel() const override { return "info_action/open"; }

private:
    void Refresh() override {
        SetPrice(Box().Data().unlockPrice);
        // A price of -1 hides the button for good, while 0 still shows it once the crate is
        // broken.
        SetActive(Box().IsForSale() && !Box().IsCrated());
    }

    DESCRIBE(LockedActionOperator, (ModuleActionOperatorSimple))
};

REGISTER(LockedActionOperator);
REGISTER(LockedData);
REGISTER(ModuleDatas::Locked);
REGISTER(LockedController, Stage{PhaseC2, 310}, SceneBeanController{});

void LockedController::Init() {
    Data().ValidateDay("max_value_ads_locked");
    const auto merges = MergeController::Instance();
    merges->OnMerge.Subscribe(this, &LockedController::AtMerge);
    OnItemActionUnlock.Subscribe(merges, &MergeController::AtItemUnlocked);
}

void LockedController::AtItemCreated(Ref<GameItem> item) {
    const auto data = item->Data()->GetModule<ModuleDatas::Locked>();
    if (!data) return;
    const auto box = std::make_shared<GIBox::Locked>(data);
    Attach(item, box);
}

void LockedController::AtMerge(const Ref<GameItem>& created) const {
    for (const Point point : GIMaster::Field()->GetNotEmptyTilesDonut(created->Coordinates())) {
        // The item is used unchecked, which relies on the donut listing occupied tiles only. Items
        // that have lost their crate are passed over, so further merges beside them leave the web
        // alone.
        const auto lock = GIMaster::GetItemAt(point)->GetBox<GIBox::Locked>();
        if (lock && lock->IsCrated()) lock->RemoveMergeLocker(*destructionTweenBuilder);
    }
}

void LockedController::ExecuteAction(const std::shared_ptr<GIBox::Base>& box) {
    const auto lock = BoxAs<GIBox::Locked>(box);
    const int price = lock->Data().unlockPrice;
    // A refused payment returns before anything changes, so the web stays and no spending is
    // reported.
    if (!TryPayCrystals(price, "TryOpenWeb")) return;
    Unlock(*lock);
    AnalyticEvents::SendEventCrystalSpend(price, "web", lock->Parent()->Key().ToString());
}

void LockedController::Unlock(GIBox::Locked& lock) {
    // The advertisement goes while the box is still on the item. The event comes last, so its
    // subscribers find the web's removal already begun.
    DropAds(*lock.Parent());
    lock.RemoveMoveLocker();
    OnItemActionUnlock(lock.Parent());
}

void LockedController::SetItemInfo() const {
    AdsActionController::Instance()->ItemInfo(Data().maxValueAds, Data().currentValueAdsViewed, AreAdsOn());
}

void LockedController::WatchAds(const Ref<GameItem>& item) {
    const auto lock = item->GetBox<GIBox::Locked>();
    // An item without a lock ends here, before the daily count rises or an event is sent.
    if (!lock) return;
    Unlock(*lock);
    ++Data().currentValueAdsViewed;
    AnalyticEvents::SendEventGetUnlockLockedByAds(item->Key().ToString(), Data().adsWatches);
}

} // namespace qb

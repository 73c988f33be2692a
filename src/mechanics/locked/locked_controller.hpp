#pragma once

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "mechanics/ads/holding_module_controller.hpp"
#include "mechanics/locked/locked_box.hpp"

namespace qb {

class LockedData : public DailyAdsData {
    DESCRIBE(LockedData, (DailyAdsData))
};

/// Puts crates and webs on locked items. A merge breaks the crates around it; crystals or an advertisement clear a web.
class LockedController : public Controller<LockedController>,
                         public DataController<LockedData>,
                         public HoldingModuleController<GIModuleType::Locked> {
public:
    LockedController() : HoldingModuleController("status_locked_ads") {}

    /// A web has been cleared, and its item is an ordinary one.
    Event<Ref<GameItem>> OnItemActionUnlock;

    void Init() override;
    int LoadOrder() const override { return 10; }

    void AtItemCreated(Ref<GameItem> item) override;
    void ExecuteAction(const std::shared_ptr<GIBox::Base>& box) override;
    void SetItemInfo() const override;
    void WatchAds(const Ref<GameItem>& item) override;

private:
    void AtMerge(const Ref<GameItem>& created) const;
    void Unlock(GIBox::Locked& lock);

    Ref<DestructionTweenBuilder> destructionTweenBuilder;

    DESCRIBE(LockedController, (), destructionTweenBuilder)
};

} // namespace qb

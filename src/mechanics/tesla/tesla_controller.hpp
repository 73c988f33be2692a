#pragma once

#include <deque>

#include "board/field/field_roles.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/util/priority.hpp"
#include "mechanics/tesla/tesla_box.hpp"

namespace qb {

class AdsContinueBooster;

/// How many offers to continue were taken on one day.
class TeslaData : public BaseData {
public:
    DateTime todayDate;
    int adsWatches = 0;

    DESCRIBE(TeslaData, (BaseData), todayDate, adsWatches)
};

/// Activates Teslas, links them with the timers around them, and ends them. Links are not saved: they follow from
/// where the items stand, and an item that is being dragged has none.
class TeslaController : public Controller<TeslaController>,
                        public DataController<TeslaData>,
                        public ICreateItemListener,
                        public IActionModuleController {
public:
    void Init() override;
    int LoadOrder() const override { return 10; }
    GIModuleType ModuleType() const override { return GIModuleType::Tesla; }

    void AtItemCreated(Ref<GameItem> item) override;
    /// After the controllers of the boxes that it speeds up.
    int Priority() const override { return Priority::Low; }

    void ExecuteAction(const std::shared_ptr<GIBox::Base>& box) override;

private:
    void LateUpdate() override;

    // Links.
    void AtBecomesDrag(const Ref<GameItem>& item);
    void ValidateLinks() const;
    void Link(const Ref<GIBox::Tesla>& tesla) const;

    // The end of a Tesla's life.
    void AtBoxTimerComplete(const Ref<GIBox::Tesla>& tesla);
    void OpenNextWindow();
    void WindowAds_OnAgreeClick(const Ref<GIBox::Tesla>& tesla);
    void AtShowAds(const Ref<GIBox::Tesla>& tesla);
    void Finish(const Ref<GIBox::Tesla>& tesla);

    Ref<AdsContinueBooster> windowAds;
    Ref<Node> teslaEffect;

    /// Set from the start of a drag until the frame in which its drop has been played out.
    std::optional<Ref<GameItem>> m_Dragged;
    /// Spent Teslas that wait for their turn in the window.
    std::deque<Ref<GIBox::Tesla>> m_Offers;
    bool m_IsInited = false;

    DESCRIBE(TeslaController, (), windowAds, teslaEffect)
};

} // namespace qb

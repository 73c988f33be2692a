/*
 * Declares the controller that puts chest boxes on items, runs their action and shortens their
 * wait, along with the daily advertisement data it keeps. Other code follows a chest through the
 * two events, the first raised when the action starts a wait and the second when the box's timer
 * completes.
 */
#pragma once

#include "board/field/field_roles.hpp"
#include "board/model/time_boost_listener.hpp"
#include "framework/save/data_controller.hpp"
#include "mechanics/chest/chest_box.hpp"
#include "mechanics/timers/time_skip_shake.hpp"

namespace qb {

class SoundController;

// Adds no field of its own; as a separate type it is registered apart from the click spawners'
// data.
class ChestData : public DailyAdsData {
    DESCRIBE(ChestData, (DailyAdsData))
};

/// Opens chests: the action starts the wait, and crystals, advertisements or a time skip cut it short. The info panel
/// lets only one chest open at a time.
class ChestController : public Controller<ChestController>,
                        public DataController<ChestData>,
                        public ICreateItemListener,
                        public IActionModuleController,
                        public ITimeBoostListener,
                        public IHaveAdsLogic {
public:
    // Raised by ExecuteAction after the merge controller has been told, so listeners run last.
    Event<Ref<GIBox::Chest>> OnBecomeOpening;
    Event<Ref<GIBox::Chest>> OnChestOpened;

    // Searches the board on every call instead of keeping a flag that would have to follow each
    // chest.
    static bool HasOpeningChest();

    void Init() override;
    int LoadOrder() const override { return 10; }
    GIModuleType ModuleType() const override { return GIModuleType::Chest; }

    void AtItemCreated(Ref<GameItem> item) override;
    int Priority() const override { return Priority::High; }

    void ExecuteAction(const std::shared_ptr<GIBox::Base>& box) override;

    void AtPlayAnim() override;
    void AtTimeBoost(float seconds) override;

    GIModuleType m_TypeModule() const override { return ModuleType(); }
    void SetItemInfo() const override;
    void WatchAds(const Ref<GameItem>& item) override;

private:
    void OnApplicationFocus(bool hasFocus) override;

    TimeSkipShake shake;
    Inject<SoundController> m_SoundController;

    DESCRIBE(ChestController, (), shake, m_SoundController)
};

} // namespace qb

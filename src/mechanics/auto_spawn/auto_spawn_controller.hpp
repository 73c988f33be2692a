#pragma once

#include "board/field/field_roles.hpp"
#include "board/input/motion_controller.hpp"
#include "board/model/time_boost_listener.hpp"
#include "mechanics/auto_spawn/auto_spawn_box.hpp"
#include "mechanics/timers/time_skip_shake.hpp"

namespace qb {

class SoundController;

/// Sets the auto-spawners to work, and wakes those that wait for room when a drop makes some. Room that comes about in
/// another way, by a sale for one, wakes nobody.
class AutoSpawnController : public Controller<AutoSpawnController>,
                            public ICreateItemListener,
                            public ITileBecomesEmptyListener,
                            public IActionModuleController,
                            public ITimeBoostListener {
public:
    void Preload() override;
    GIModuleType ModuleType() const override { return GIModuleType::AutoSpawn; }

    void AtItemCreated(Ref<GameItem> item) override;
    int Priority() const override { return Priority::Normal; }

    /// Wakes one neighbour of the tile at most.
    void AtTileBecomesEmpty(Point point) override;
    void ExecuteAction(const std::shared_ptr<GIBox::Base>& box) override;

    void AtPlayAnim() override;
    void AtTimeBoost(float seconds) override;

private:
    void AtItemMoved(const Ref<GameItem>& item);

    Ref<LightningTweenBuilder> lightningPrefab;
    TimeSkipShake shake;
    Inject<SoundController> m_SoundController;

    DESCRIBE(AutoSpawnController, (), lightningPrefab, shake, m_SoundController)
};

} // namespace qb

#pragma once

#include "board/field/field_roles.hpp"
#include "board/model/time_boost_listener.hpp"
#include "mechanics/timers/time_skip_shake.hpp"
#include "mechanics/transformation/transformation_box.hpp"

namespace qb {

/// Sets the food and garbage of an event's board going, and lets crystals and time skips hurry the garbage.
class TransformationController : public Controller<TransformationController>,
                                 public ICreateItemListener,
                                 public IActionModuleController,
                                 public ITimeBoostListener {
public:
    void Init() override;

    GIModuleType ModuleType() const override { return GIModuleType::Transformation; }
    void AtItemCreated(Ref<GameItem> item) override;
    int Priority() const override { return Priority::Low; }
    void ExecuteAction(const std::shared_ptr<GIBox::Base>& box) override;

    void AtPlayAnim() override;
    void AtTimeBoost(float seconds) override;

private:
    void TestOwnTile(const Ref<GameItem>& item) const;

    TimeSkipShake shake;

    DESCRIBE(TransformationController, (), shake)
};

} // namespace qb

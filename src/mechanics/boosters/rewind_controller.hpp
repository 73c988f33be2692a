#pragma once

#include "board/field/field_roles.hpp"
#include "framework/util/priority.hpp"
#include "mechanics/boosters/booster_controller.hpp"

namespace qb {

class RewindClockTweenBuilder;
class RewindPairTweenBuilder;

namespace GIBox {

/// A store of seconds.
class Rewind : public Casted<ModuleDatas::Rewind, ModuleConfigs::Rewind>, public ICustomMergable {
public:
    using Casted::Casted;

    /// A rewind that was merged from two holds the seconds of both.
    void WriteCustomData(const Ref<GameItem>& dragged, const Ref<GameItem>& created) override;
};

} // namespace GIBox

/// A rewind winds the running timers of an item forward, and keeps the seconds that they did not need. Dropped on
/// another, it adds its store.
class RewindController : public BoosterController<RewindController, GIModuleType::Rewind>, public ICreateItemListener {
public:
    void AtItemCreated(Ref<GameItem> item) override;
    int Priority() const override { return Priority::Normal; }

    bool CanToMerge(const Ref<GameItem>& rewind, const Ref<GameItem>& target) override;
    void Merge(Ref<GameItem> rewind, Ref<GameItem> target) override;

private:
    /// Whether it has a running timer that takes rewinds.
    static bool IsMergableWithRewind(const GameItem& item);

    void Join(const Ref<GameItem>& rewind, const Ref<GameItem>& target) const;
    void RewindModules(const Ref<GameItem>& rewind, const Ref<GameItem>& target) const;

    Ref<RewindPairTweenBuilder> m_PairTweenBuilder;
    Ref<RewindClockTweenBuilder> m_ClockTweenBuilder;

    DESCRIBE(RewindController, (), m_PairTweenBuilder, m_ClockTweenBuilder)
};

} // namespace qb

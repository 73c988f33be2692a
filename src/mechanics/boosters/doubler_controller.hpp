#pragma once

#include "mechanics/boosters/booster_controller.hpp"

namespace qb {

class MergeEffectsPool;

/// A doubler gives its own tile to a copy of the item that it is dropped on, charges and timers included.
class DoublerController : public BoosterController<DoublerController, GIModuleType::Doubler> {
public:
    /// With the copy.
    Event<Ref<GameItem>> OnMerge;

    void Init() override;

    bool CanToMerge(const Ref<GameItem>& doubler, const Ref<GameItem>& target) override;
    void Merge(Ref<GameItem> doubler, Ref<GameItem> target) override;

private:
    Ref<MergeEffectsPool> m_MergeEffectPool;

    DESCRIBE(DoublerController, (), m_MergeEffectPool)
};

} // namespace qb

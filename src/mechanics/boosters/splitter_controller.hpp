#pragma once

#include "board/field/field_roles.hpp"
#include "framework/util/priority.hpp"
#include "mechanics/boosters/booster_controller.hpp"
#include "mechanics/boosters/splitter_module.hpp"

namespace qb {

class DestructionTweenBuilder;
class MergeEffectsPool;

namespace GIBox {

class Splitter : public Casted<ModuleDatas::Splitter, ModuleConfigs::Splitter> {
public:
    using Casted::Casted;
};

} // namespace GIBox

/// A splitter spends a charge to cut an item into two of the level below. Dropped on another, it adds its charges.
class SplitterController : public BoosterController<SplitterController, GIModuleType::Splitter>,
                           public ICreateItemListener {
public:
    /// With the half that lands on another tile.
    Event<Ref<GameItem>> OnMerge;

    void Init() override;
    void AtItemCreated(Ref<GameItem> item) override;
    int Priority() const override { return Priority::Normal; }

    /// On a full board only the last charge works, as it frees the splitter's own tile.
    bool CanToMerge(const Ref<GameItem>& splitter, const Ref<GameItem>& target) override;
    void Merge(Ref<GameItem> splitter, Ref<GameItem> target) override;

private:
    void Join(const Ref<GameItem>& splitter, const Ref<GameItem>& target) const;
    void Split(const Ref<GameItem>& splitter, const Ref<GameItem>& target);

    Ref<DestructionTweenBuilder> destructionTweenBuilder;
    Ref<MergeEffectsPool> m_MergeEffectPool;

    DESCRIBE(SplitterController, (), destructionTweenBuilder, m_MergeEffectPool)
};

} // namespace qb

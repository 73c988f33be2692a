#pragma once

#include "board/field/gi_box.hpp"
#include "mechanics/actions/action_module.hpp"
#include "mechanics/ads/module_ads.hpp"

namespace qb {

class DestructionTweenBuilder;

namespace GIBox {

/// Holds its item in place under two layers. A crate hides the item and allows nothing; under the web that is left
/// when the crate breaks, the item can be merged into, or freed for a price.
class Locked : public Casted<ModuleDatas::Locked, ModuleConfigs::Locked>,
               public IMotionBlockerReasonable,
               public IBlockModulesInteraction,
               public IBlockModulesAction,
               public IActionModule,
               public IModuleAds {
public:
    using Casted::Casted;

    bool IsCrated() const { return Data().blocksWisible; }
    /// A negative price leaves merging as the only way out.
    bool IsForSale() const { return Data().unlockPrice >= 0; }
    std::shared_ptr<Sprite> CratePicture() const;

    /// Breaks the crate.
    void RemoveMergeLocker(DestructionTweenBuilder& destruction);
    /// Clears the web, and takes this module off the item.
    void RemoveMoveLocker();

    bool BlockMotion() const override { return true; }
    std::string MotionBlockReason() const override { return IsCrated() ? "item/lock/info" : "item/lock/drag"; }
    ModuleFilter InteractionsFilter() const override;
    ModuleFilter ActionsFilter() const override;

    bool IsActionEnable() const override { return true; }
    int ActionPriority() const override { return 100; }
    bool AnableAds() const override { return IsForSale(); }
    GIModuleType m_TypeModule() const override { return ModuleType(); }

private:
    void AtAttach() override;
    void AddMoveLocker();
    void AddMergeLocker();
    void ShowItem(bool isShown) const;

    /// The web, and the crate.
    Ref<SpriteRenderer> m_MoveLocker;
    Ref<SpriteRenderer> m_MergeLocker;
};

} // namespace GIBox
} // namespace qb

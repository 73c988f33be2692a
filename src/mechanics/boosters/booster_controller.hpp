#pragma once

#include "board/field/game_item.hpp"
#include "board/merge/merge_roles.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

/// The base of the controllers whose booster is used by dropping it on another item.
template <class T, GIModuleType Kind>
class BoosterController : public Controller<T>, public IBoosterController {
public:
    GIModuleType BoosterType() const final { return Kind; }

protected:
    /// Whether the item is in play, and no bubble, web or effect keeps this booster from it.
    static bool IsWithinReach(const GameItem& item) { return !item.IsRemovingNow() && item.AllowInteraction(Kind); }

    /// Whether it is a booster of this kind that can be used or joined.
    static bool IsMergable(const GameItem& item) { return item.Config()->HasModule(Kind) && IsWithinReach(item); }

    /// Whether it is a target whose type has this permission in the items sheet.
    static bool IsMergableWithBooster(const GameItem& item, bool ModuleConfigs::Merge::*permission) {
        const auto merge = item.Config()->GetModule<ModuleConfigs::Merge>();
        return merge && (*merge).*permission && IsWithinReach(item);
    }
};

} // namespace qb

#pragma once

#include "board/field/gi_ghost.hpp"
#include "board/merge/merge_effects.hpp"

namespace qb {

/// Plays a burst over the ghost of a booster's target. Until it ends the items are hidden and frozen; then the ghost
/// is destroyed and `revealed` is called.
void PlayBoosterBurst(MergeEffectsPool& bursts, const Ref<GIGhost>& ghost, std::vector<Ref<GameItem>> items,
                      Callback<> revealed = {});

} // namespace qb

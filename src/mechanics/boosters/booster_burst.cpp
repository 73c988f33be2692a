/*
 * Puts Disable and a BlockInteraction box on the items before the burst starts, and takes both
 * back in a callback set on the pooled effect's AnimationPlayed.
 */
#include "mechanics/boosters/booster_burst.hpp"

#include "board/field/game_item.hpp"
#include "mechanics/actions/action_module.hpp"

namespace qb {

void PlayBoosterBurst(MergeEffectsPool& bursts, const Ref<GIGhost>& ghost, std::vector<Ref<GameItem>> items,
                      Callback<> revealed) {
    for (const Ref<GameItem>& item : items) {
        item->Disable();
        item->AddBox(std::make_shared<GIBox::BlockInteraction>());
    }
    const auto reveal = [ghost, items, revealed] {
        for (const Ref<GameItem>& item : items) {
            // An item may leave the board while the burst plays; it is then not shown again.
            if (!IsOnBoard(item)) continue;
            item->RemoveModule(GIModuleType::BlockInteraction);
            item->Enable();
        }
        ghost->Destroy();
        revealed();
    };
    bursts.PopItem(ghost->GetNode().Position())->AnimationPlayed = {ghost, reveal};
}

} // namespace qb

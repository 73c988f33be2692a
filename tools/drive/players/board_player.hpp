#pragma once

#include "board/field/game_item_controller.hpp"
#include "drive/players/hand.hpp"

namespace qb {

/// One look at the board, and the move that a sensible player who spends no crystals makes then.
class BoardPlayer {
public:
    explicit BoardPlayer(Hand& hand);

    /// False when there is nothing to do but wait.
    bool Move();

    // The moves of a player who works against themselves. Each is false when it can go no further.
    bool FillBoard();
    bool StoreProducer();
    bool SellAnything();

private:
    bool MergePair();
    bool Collect();
    bool OpenChest();
    bool UseBooster();
    bool FeedBuilding();
    bool MakeRoom();
    bool FreeHive();
    bool TakeReward();
    bool TakeFreeItem();
    bool Produce();

    bool Merge(const Ref<GameItem>& item, const Ref<GameItem>& twin);
    bool Sell(const Ref<GameItem>& item);
    /// How many of this type are left once the active orders have theirs; below zero while they lack some.
    int Spare(const GIKey& key) const;
    bool IsStepToOrder(const GIKey& key) const;

    Hand& m_Hand;
    const Ref<GameItemController> m_Field;
    /// The items that are neither locked nor in a bubble, the highest levels first.
    GameItemList m_Items;
    /// What the active orders ask for.
    std::map<GIKey, int> m_Wanted;
    int m_FreeTiles = 0;
};

} // namespace qb

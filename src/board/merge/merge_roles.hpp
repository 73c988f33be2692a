#pragma once

#include "board/field/game_item.hpp"

// How the item mechanics take part in drops and merges. The board finds them by these roles, and does without a
// missing one. Items that a merge has removed stay readable while it runs.
namespace qb {

/// The controller of a booster that is used by dropping it on another item.
class IBoosterController {
public:
    /// Rewind, Splitter, Doubler or Joker, which is also the order in which they are tried.
    virtual GIModuleType BoosterType() const = 0;
    virtual bool CanToMerge(const Ref<GameItem>& booster, const Ref<GameItem>& target) = 0;
    /// A booster that is not removed here is sent back to its tile by the drop.
    virtual void Merge(Ref<GameItem> booster, Ref<GameItem> target) = 0;

protected:
    ~IBoosterController() = default;
};

/// Decides which recipe a merged building keeps. It is told of every ordinary merge.
class ITakeOverMerger {
public:
    virtual void Merge(const Ref<GameItem>& from, const Ref<GameItem>& to, const Ref<GameItem>& created) = 0;

protected:
    ~ITakeOverMerger() = default;
};

/// The controller that feeds ingredients to buildings.
class IRecipeFeeder {
public:
    virtual bool CanToTakeOverMerge(const Ref<GameItem>& dragged, const Ref<GameItem>& target) = 0;
    virtual bool TryAddRecipeInTakeOverItem(const Ref<GameItem>& building, const Ref<GameItem>& ingredient) = 0;
    virtual ITakeOverMerger& Merger() = 0;

protected:
    ~IRecipeFeeder() = default;
};

/// The controller that may add a bubble to a merge.
class IBubbleSource {
public:
    /// Asked before the two items go.
    virtual bool NeedIncreaceChanceToBubble(const Ref<GameItem>& to, const Ref<GameItem>& from) = 0;
    virtual void CreateBubble(const ModuleConfigs::Merge& config, bool needIncreasedChance, Vec2 position,
                              Point coordinates) = 0;

protected:
    ~IBubbleSource() = default;
};

/// The controller that knows whether the player has come far enough for merges to give bonus items, and bubbles.
class IMergeBonusGate {
public:
    virtual bool ExpAfterTaskCanSpawn() const = 0;
    virtual bool CanSpawnBubble() const = 0;

protected:
    ~IMergeBonusGate() = default;
};

/// The collection, which knows the last level of each chain. Two equal items at the top of theirs do not merge, and a
/// drop of one on the other says so.
class IChainTops {
public:
    virtual bool IsLastInCollection(const GIKey& key) const = 0;

protected:
    ~IChainTops() = default;
};

/// A box that carries its state into the result of a merge onto its item.
class ICustomMergable {
public:
    virtual void WriteCustomData(const Ref<GameItem>& dragged, const Ref<GameItem>& created) = 0;

protected:
    ~ICustomMergable() = default;
};

/// The box of a producer that is tapped, which may inherit the charges of its parents.
class IChargeHolder {
public:
    virtual void AddAmount(int amount) = 0;

protected:
    ~IChargeHolder() = default;
};

} // namespace qb

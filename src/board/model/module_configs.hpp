#pragma once

#include <variant>

#include "board/model/currency_type.hpp"
#include "board/model/gi_data.hpp"
#include "framework/util/weights.hpp"

namespace qb {

class IModuleAds;

/// An item as a sheet describes it: a pattern to Copy, never to be played itself.
using ItemPattern = std::shared_ptr<const GIData>;
using WeightedItems = std::vector<WeightNode<ItemPattern>>;

/// The balance of an item type's modules. Times are in seconds; a `secPrice` is crystals for each second skipped.
namespace ModuleConfigs {

struct Base {
    virtual ~Base() = default;
    virtual GIModuleType ModuleType() const = 0;
};

template <GIModuleType Kind>
struct Of : Base {
    static constexpr GIModuleType kType = Kind;

    GIModuleType ModuleType() const final { return Kind; }
};

struct Merge : Of<GIModuleType::Merge> {
    ItemPattern mergeResult = GIData::GetEmpty();
    /// Extra items that a merge gives.
    std::vector<ItemPattern> bonus;
    /// The chance, from 0 to 1, that a merge gives a bubble, and what the bubble may hold.
    float bonusChance = 0;
    WeightedItems bonusMergeResult;
    bool allowJokerMerge = false;
    bool allowSplitterMerge = false;
    bool allowDoublerMerge = false;
    /// Two equal items of this type merge.
    bool canMerge = false;
};

/// What the two kinds of producer have in common.
struct Producer {
    float restoreTime = 0;
    int restoreAmount = 0;
    int maxAmount = 0;
    int startAmount = 0;
    WeightedItems spawnPool;
    GIDestroyType destroyType = GIDestroyType::None;
    bool ignoreRewindMerge = false;
};

struct AutoSpawn : Of<GIModuleType::AutoSpawn>, Producer {
    float secPrice = 0;
    ItemPattern destroyResult = GIData::GetEmpty();

    bool CanRestore() const { return restoreAmount != 0 && restoreTime != 0; }
};

struct ClickSpawn : Of<GIModuleType::ClickSpawn>, Producer {
    /// Crystals for each second skipped.
    float speedUpMul = 1;
    /// The pool is given out in order, not by chance.
    bool spawnOrder = false;
    int energyPrice = 0;
    bool canRestore = false;
    WeightedItems destroyResult;
    /// A refill for crystals: its price and its charges.
    int resetPrice = 0;
    int resetCount = 0;
    /// Refills for advertisements: the charges of one, and how many are allowed.
    int resetAmountAds = 0;
    int resetAdsCharge = 0;
};

struct Tesla : Of<GIModuleType::Tesla> {
    float lifeTime = 0;
    float multiplier = 2;
    GIDestroyType destroyType = GIDestroyType::None;
    ItemPattern destroyResult = GIData::GetEmpty();
};

struct Rewind : Of<GIModuleType::Rewind> {
    float maxTimeRewind = 0;
};

struct WatchSpeedUp : Of<GIModuleType::SpeedUp> {
    int timeSpeedUp = 0;
};

// These have nothing to tune.
struct Bubble : Of<GIModuleType::Bubble> {};
struct Locked : Of<GIModuleType::Locked> {};
struct BlockInteraction : Of<GIModuleType::BlockInteraction> {};

} // namespace ModuleConfigs

namespace CalculateLib {

/// The crystals that finish a timer at once; at least one.
int SpeedUpPrice(float pricePerSecond, float secondsLeft);

} // namespace CalculateLib
} // namespace qb

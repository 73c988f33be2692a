#include "board/sheets/item_modules.hpp"

namespace qb {
namespace {

/// Boosters need this module even on a type that does not merge, and so its column "In" says only whether two merge.
ModulePtr ReadMerge(const ModuleCells& cells) {
    const auto merge = std::make_shared<ModuleConfigs::Merge>();
    merge->mergeResult = cells.Item("MergeResult");
    const GIDataList bonus = cells.Items("Bonus");
    merge->bonus.assign(bonus.begin(), bonus.end());
    merge->bonusChance = cells.Number("BubbleChance", Ranges::kPercent, 0.0f) / 100;
    merge->bonusMergeResult = cells.bubbles;
    merge->allowJokerMerge = cells.Flag("AllowJokerMerge");
    merge->allowSplitterMerge = cells.Flag("AllowSplitterMerge");
    merge->allowDoublerMerge = cells.Flag("AllowDoublerMerge");
    merge->canMerge = cells.Flag("In");
    const bool takesBoosters = merge->allowJokerMerge || merge->allowSplitterMerge || merge->allowDoublerMerge;
    return merge->canMerge || takesBoosters ? merge : nullptr;
}

const ItemModule<ModuleConfigs::Merge> kMerge("Merge", ReadMerge);

} // namespace

REGISTER(ModuleDatas::Merge);

} // namespace qb

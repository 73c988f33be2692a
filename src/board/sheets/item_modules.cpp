/*
 * Holds the program's single list of module kinds, which registrations fill and the readers walk,
 * and reads the columns that producer modules have in common.
 */
#include "board/sheets/item_modules.hpp"

#include <algorithm>

namespace qb {
namespace {

/// Built on the first registration, whichever file's comes first; kept in the order of the types.
std::vector<ItemModuleKind>& Kinds() {
    static std::vector<ItemModuleKind> kinds;
    return kinds;
}

} // namespace

void ItemModules::Add(ItemModuleKind kind) {
    auto& kinds = Kinds();
    // The upper bound places a kind after those of its own type, so equal types stay in order of
    // registration.
    const auto place = std::ranges::upper_bound(kinds, kind.type, {}, &ItemModuleKind::type);
    kinds.insert(place, std::move(kind));
}

const std::vector<ItemModuleKind>& ItemModules::All() { return Kinds(); }

void ReadProducer(const ModuleCells& cells, ModuleConfigs::Producer& producer) {
    using Ranges::kAtLeast0;
    producer.maxAmount = cells.Number("MaxAmount", kAtLeast0, 1);
    producer.spawnPool = cells.Pool("SpawnList");
    producer.restoreAmount = cells.Number("RestoreAmount", kAtLeast0, 1);
    // Unlike the amounts, which may be 0, the time must be above 0.
    producer.restoreTime = cells.Number("RestoreTime", Ranges::kAbove0, 60.0f);
    producer.destroyType = cells.Get("DestroyType", GIDestroyType::None);
    producer.ignoreRewindMerge = cells.Flag("IgnoreRewindMerge");
}

} // namespace qb

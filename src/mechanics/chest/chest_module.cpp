/*
 * Reads a chest's settings from the item sheet, picks its info text by state, and works out its
 * opening time and its copies.
 */
#include "mechanics/chest/chest_module.hpp"

#include "board/field/game_item.hpp"
#include "board/sheets/item_modules.hpp"
#include "content/localization/localization.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {
namespace {

void ReadChest(const ModuleCells& cells, ModuleConfigs::Chest& chest) {
    chest.openable = cells.Flag("Openable");
    chest.timeToOpen = cells.Number("Time", Ranges::kAtLeast0, 0.0f);
    chest.priceMul = cells.Number("SecPrice", Ranges::kAtLeast0, ItemModules::kDefaultSecPrice);
    chest.ignoreRewind = cells.Flag("IgnoreRewindMerge");
}

std::optional<std::string> DescribeChest(const GameItem& item) {
    const auto chest = item.Data()->GetModule<ModuleDatas::Chest>();
    if (!chest) return {};
    // Opening is tested before opened, so it wins if both flags are set. The state becomes part of
    // the text key and must match the endings listed in kChest.
    const std::string_view state = chest->isOpeningNow ? "opening" : chest->opened ? "opened" : "closed";
    return Localize(fmt::format("{}_{}/info", item.Key(), state));
}

const ItemModule<ModuleConfigs::Chest> kChest("Chest", ReadChest,
                                              {.info = DescribeChest,
                                               .texts = {"{0}_closed/info", "{0}_opening/info", "{0}_opened/info"}});

} // namespace

REGISTER(ModuleDatas::Chest);

float ModuleConfigs::Chest::TimeToOpen() const {
    constexpr float kFastTime = 10;
    // The flag replaces the sheet's time instead of capping it: 3600 seconds become 10, and so do
    // 5.
    return TestingFlags::GetValue("FastChests") ? kFastTime : timeToOpen;
}

namespace ModuleDatas {

std::shared_ptr<Base> Chest::Copy() const {
    const auto copy = Twin();
    // The timer is held by shared pointer, so the copy needs one of its own, or both chests would
    // count on the same object.
    copy->openTimer = CopyOf(openTimer);
    copy->speedupData = {};
    copy->m_freeChest = false;
    return copy;
}

} // namespace ModuleDatas
} // namespace qb

/*
 * Defines the splitter's sheet module, with an info text that shows its remaining cuts, and
 * registers its data type.
 */
#include "mechanics/boosters/splitter_module.hpp"

#include "board/field/game_item.hpp"
#include "board/sheets/item_modules.hpp"
#include "content/localization/localization.hpp"

namespace qb {
namespace {

/// Says how many cuts are left.
std::optional<std::string> DescribeSplitter(const GameItem& item) {
    // Reads the item's data and not its box, so the text does not depend on an attached box.
    const int cuts = Require(item.Data()->GetModule<ModuleDatas::Splitter>(), "the splitter's state").currentCount;
    return LocalizeFormat("Ss_booster1/info", fmt::format("<b><color=#AD00D9>{}</color></b>", cuts));
}

const ItemModule<ModuleConfigs::Splitter> kSplitter("Splitter", {.info = DescribeSplitter, .texts = {"item/{0}/info"}});

} // namespace

REGISTER(ModuleDatas::Splitter);

} // namespace qb

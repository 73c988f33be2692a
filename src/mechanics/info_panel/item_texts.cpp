/*
 * Builds the name and description shown for an item from its lock state, its config, its modules
 * and its merge chain. Each function tests the most restrictive state first and returns at the
 * first text that applies, so the order of the checks decides what the player reads.
 */
#include "mechanics/info_panel/item_texts.hpp"

#include "board/field/game_item.hpp"
#include "board/sheets/item_modules.hpp"
#include "content/localization/localization.hpp"

namespace qb {
namespace {

/// Null for a type that merges into nothing.
std::shared_ptr<const ModuleConfigs::Merge> MergeOf(const GameItem& item) {
    const auto merge = item.Config()->GetModule<ModuleConfigs::Merge>();
    return merge && merge->canMerge ? merge : nullptr;
}

/// The first module, by type, that the item has and that says what `said` asks of its kind.
std::optional<std::string> AskModules(const GameItem& item, ModuleInfo ItemModuleKind::*said) {
    // A module that returns nothing does not end the search; the next one is asked.
    for (const ItemModuleKind& kind : ItemModules::All()) {
        if (!(kind.*said) || !item.Config()->HasModule(kind.type)) continue;
        if (std::optional<std::string> text = (kind.*said)(item)) return text;
    }
    return std::nullopt;
}

} // namespace

std::string ItemTexts::GetGameItemName(const GameItem& item) {
    if (item.IsHardLocked()) return Localize("item/box");
    std::string notes;
    // An item that can merge shows its level, and one that cannot is marked as the maximum. A type
    // with id 1 and no merge gets neither, since it has no chain to be the top of.
    if (MergeOf(item)) {
        notes = fmt::format(" {} {}", Localize("Level"), item.Key().id);
    } else if (item.Key().id > 1) {
        notes = " " + Localize("item/max");
    }
    if (item.IsBubbled()) notes += " " + Localize("item/bubble");
    if (item.IsLocked()) notes += " " + Localize("item/lock");
    return fmt::format("{}<color=#cf7a16>{}</color>", item.Config()->GameItemName(), notes);
}

std::string ItemTexts::GetGameItemDescription(const GameItem& item) {
    if (item.IsHardLocked()) return Localize("item/lock/info");
    if (item.IsBubbled()) return Localize("item/bubble/info");
    if (!item.Config()->gameItemDescription.empty()) return item.Config()->gameItemDescription;
    if (std::optional<std::string> said = AskModules(item, &ItemModuleKind::info)) return *std::move(said);
    const std::string use = AskModules(item, &ItemModuleKind::use).value_or(""), place = PlaceInChain(item);
    // If either part is empty, plain joining yields the other one without a stray space.
    return use.empty() || place.empty() ? use + place : fmt::format("{} {}", use, place);
}

std::string ItemTexts::PlaceInChain(const GameItem& item) {
    const GIKey& key = item.Key();
    if (std::optional<std::string> own = LocalizeIfAny(fmt::format("{}/info", key))) return *std::move(own);
    const auto merge = MergeOf(item);
    if (!merge) return LocalizeFormat("item/max/info", key.LocalizedName());
    // An item that may not merge now gets no merge hint, which leaves the description with the tap
    // text alone.
    if (!item.AllowInteraction(GIModuleType::Merge)) return {};
    return LocalizeFormat("item/default/info", merge->mergeResult->key.LocalizedName());
}

} // namespace qb

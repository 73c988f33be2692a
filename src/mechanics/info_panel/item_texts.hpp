#pragma once

#include <string>

namespace qb {

class GameItem;

/// What the info panel says about an item, in the current language.
namespace ItemTexts {

/// With its level, and with what holds it: a bubble or a web. A crate hides all of that.
std::string GetGameItemName(const GameItem& item);
/// What the item's modules say of it (`ItemModuleKind::info`), or else what a tap does and its place in its chain.
std::string GetGameItemDescription(const GameItem& item);
/// The item's own text, "KEY/info", where it has one; else what a merge of it makes, or that it is the top.
std::string PlaceInChain(const GameItem& item);

} // namespace ItemTexts
} // namespace qb

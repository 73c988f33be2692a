#pragma once

#include <string>

namespace qb {

class GameItem;

/// What the info panel says about an item, in the current language.
namespace ItemTexts {

/// With its level, and with what holds it: a bubble or a web. A crate hides all of that.
std::string GetGameItemName(const GameItem& item);
std::string GetGameItemDescription(const GameItem& item);

} // namespace ItemTexts
} // namespace qb

#pragma once

#include "board/model/gi_key.hpp"

namespace qb {

/// What the shop's generated listings are drawn from, alike in either scene once the records are loaded: it reads
/// the saved story board and the scene's orders, never the live field, which may not be placed yet.
namespace SaleSources {

/// The producers that stand free on the saved story board: neither locked nor in a bubble.
std::vector<GIKey> OpenProducers();
/// The items that the active orders ask for, with repeats; none in a scene without orders.
std::vector<GIKey> OrderItems();

} // namespace SaleSources

} // namespace qb

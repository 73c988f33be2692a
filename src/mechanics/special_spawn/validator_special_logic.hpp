#pragma once

#include "board/model/gi_key.hpp"
#include "mechanics/special_tiles/special_tile_logic.hpp"

namespace qb::ValidatorSpecialLogic {

/// Whether an item of this type may stand on such a tile. An unknown type throws.
bool SpecialTileLogic(qb::SpecialTileLogic tile, const GIKey& key);

} // namespace qb::ValidatorSpecialLogic

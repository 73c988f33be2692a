#pragma once

#include "board/field/field_roles.hpp"

namespace qb {

/// The pocket of the running scene, be it the board or a room.
namespace Pocket {

// These throw in the start scene, which has no pocket.
void AddItemToQueue(const ItemPattern& item, PlayType playType);
/// The place in the world that rewards fly to.
Vec2 AnchorPosition();

/// Empties the event's queue and saves at once, in any scene.
void ClearEventData();

} // namespace Pocket
} // namespace qb

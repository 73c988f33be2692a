#pragma once

#include "board/model/module_configs.hpp"
#include "board/model/play_type.hpp"

namespace qb {

/// Where rewards wait until the player puts them on the board. There is one queue for each play type.
class IPocket {
public:
    /// Queues a copy of the item.
    virtual void AddItemToQueue(const ItemPattern& item, PlayType playType) = 0;

protected:
    ~IPocket() = default;
};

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

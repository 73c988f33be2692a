#pragma once

#include "board/model/gi_data.hpp"
#include "board/model/module_configs.hpp"
#include "board/model/play_type.hpp"
#include "content/resources/event_number.hpp"
#include "engine/render/sprite.hpp"

// What the field asks of the scene's other controllers. It finds them by these roles, and does without a missing one.
namespace qb {

class GameItem;

/// Is told of every item that comes onto the field, loaded or created: this is where boxes are attached. The board
/// is loaded before most controllers' Init. Once a listener has removed the item, the others are not told.
class ICreateItemListener {
public:
    virtual void AtItemCreated(Ref<GameItem> item) = 0;
    /// Lower is told earlier.
    virtual int Priority() const = 0;

protected:
    ~ICreateItemListener() = default;
};

/// Needs some items to stay on the board as they are, as a lesson needs those that it points at. The player's ways of
/// putting an item away pass over them: it is not sold, stored or fed to a building. Whoever starts or stops keeping an
/// item raises its `OnBlockActionChange`, so that the panel offers its actions anew.
class IItemKeeper {
public:
    virtual bool KeepsItem(const GameItem& item) const = 0;

protected:
    ~IItemKeeper() = default;
};

/// Knows which live event runs, from the moment its own record is loaded.
class IEventSchedule {
public:
    virtual EventNumber CurrentEvent() const = 0;
    /// Whether the board in play is that of an event with special tiles.
    virtual bool NeedSpecialLogicTile() = 0;

protected:
    ~IEventSchedule() = default;
};

/// The tiles of an event's board that refuse some items.
class ISpecialTiles {
public:
    virtual bool ValidateAbleToBeingThisPoint(Point point, const GIKey& key) = 0;
    /// Whether the item may be dropped there. Asking may start or pause its transformation.
    virtual bool ValidateSpecialTiles(const Ref<GameItem>& item, Point endPoint) = 0;
    /// Null when the current event has no special tiles.
    virtual std::shared_ptr<Sprite> SpecialTileSprite(Point point) = 0;

protected:
    ~ISpecialTiles() = default;
};

/// Where rewards wait until the player puts them on the board, and where an item goes that finds the field full. There
/// is one queue for each play type. The board has a pocket, and so has the room.
class IPocket {
public:
    /// Queues a copy of the item.
    virtual void AddItemToQueue(const ItemPattern& item, PlayType playType) = 0;

protected:
    ~IPocket() = default;
};

} // namespace qb

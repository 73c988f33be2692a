#pragma once

#include "board/model/gi_data.hpp"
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

/// Knows which live event runs, from the moment its own record is loaded.
class IEventSchedule {
public:
    virtual EventNumber CurrentEvent() const = 0;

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

} // namespace qb

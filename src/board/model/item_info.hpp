#pragma once

#include "board/model/gi_key.hpp"

namespace qb {

class GameItem;

/// Where the player asked about an item.
enum class InfoRequestSource { Field, Shop };
DESCRIBE_ENUM(InfoRequestSource, Field, Shop)

/// The collection window, or the small window of a booster.
enum class InfoWindowType { Normal, Booster };
DESCRIBE_ENUM(InfoWindowType, Normal, Booster)

/// A controller that explains a type of item in one kind of window. The GameItemInfoController picks it.
class IGameItemInfoController {
public:
    virtual InfoWindowType InfoType() const = 0;
    /// The item is empty when the question is about the type alone.
    virtual void ShowWindow(const GIKey& key, const Ref<GameItem>& item) = 0;

protected:
    ~IGameItemInfoController() = default;
};

/// The one way to open an item's info window, in the room scene and on the board: it picks the controller of the
/// item's kind of window.
class IItemInfoWindows {
public:
    /// Throws when the scene has no controller for the item's kind of window.
    virtual void ShowInfoWindow(InfoRequestSource source, const GIKey& key, const Ref<GameItem>& item) const = 0;

protected:
    ~IItemInfoWindows() = default;
};

} // namespace qb

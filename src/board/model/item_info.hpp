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

} // namespace qb

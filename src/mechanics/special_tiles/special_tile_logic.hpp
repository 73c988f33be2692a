#pragma once

#include "engine/core/describe.hpp"

namespace qb {

/// What a tile of an event's board does to the item on it.
enum class SpecialTileLogic { None, Freezer, Trashcan };
DESCRIBE_ENUM(SpecialTileLogic, None, Freezer, Trashcan)

/// A box that limits where its item may be dropped.
class IHaveSpecialTileLogic {
public:
    virtual bool AbleToBeingHere(SpecialTileLogic logic) = 0;

protected:
    ~IHaveSpecialTileLogic() = default;
};

} // namespace qb

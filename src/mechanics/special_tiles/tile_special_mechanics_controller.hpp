#pragma once

#include "board/field/field_roles.hpp"
#include "framework/startup/controller.hpp"
#include "mechanics/special_tiles/special_tile_logic.hpp"

namespace qb {

/// What each tile of one event's board does.
struct SpecialTiles {
    std::map<Point, SpecialTileLogic> tiles;

    /// The sheet of a festival whose board has special tiles (its Config's `needSpecialTiles`), in its bundle under
    /// this one name whichever festival it is.
    static constexpr std::string_view kFile = "QB Balance - FieldSpecialTilesEvent2";

    /// The sheet shows the board as the player sees it, under the column names "1", "2" and so on.
    static SpecialTiles ParseCSV(std::string_view csv);
};

struct SpecialTileSprite {
    std::shared_ptr<Sprite> sprite;
    SpecialTileLogic specialTileLogic = SpecialTileLogic::None;

    DESCRIBE(SpecialTileSprite, (), sprite, specialTileLogic)
};

/// Knows the freezers and trash cans of an event's board. On any other board every item may stand anywhere.
class TileSpecialMechanicsController : public Controller<TileSpecialMechanicsController>, public ISpecialTiles {
public:
    /// Null unless the board in play has special tiles.
    std::shared_ptr<const SpecialTiles> CurrentSpecialTiles();
    SpecialTileLogic GetLogicByPoint(Point point);

    bool ValidateAbleToBeingThisPoint(Point point, const GIKey& key) override;
    /// A tile that the event's sheet does not cover refuses every drop.
    bool ValidateSpecialTiles(const Ref<GameItem>& item, Point endPoint) override;
    std::shared_ptr<Sprite> SpecialTileSprite(Point point) override;

    /// For finding faults in an event's board: logs each item that stands on a special tile, or on none of the sheet's.
    void CheckSpecialTile(const std::vector<Ref<GameItem>>& items);

private:
    std::vector<qb::SpecialTileSprite> specialTileSprites;
    Ref<IEventSchedule> m_EventsController;

    /// The sheets read so far; null for an event without one.
    std::map<EventNumber, std::shared_ptr<const SpecialTiles>> m_SpecialTiles;

    DESCRIBE(TileSpecialMechanicsController, (), specialTileSprites, m_EventsController)
};

} // namespace qb

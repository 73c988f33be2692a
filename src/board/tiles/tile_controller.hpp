#pragma once

#include <optional>

#include "board/model/play_type.hpp"
#include "board/model/point_matrix.hpp"
#include "content/resources/holidays.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "framework/startup/controller.hpp"
#include "ui/widgets/resolution_adapter.hpp"

namespace qb {

class SafeAreaChecker;

/// The field's measures on one shape of screen, in world units.
struct TilesConfig {
    ResolutionType resolution = ResolutionType::Old;
    float tileSize = 1;
    float spacing = 0;
    /// How much wider and taller than the grid its frame is.
    float outerFrameSize = 0;
    /// Columns and rows. They are the same on every screen.
    Point size;
    /// Where the grid's centre is.
    Vec2 rootOffset;

    float Pitch() const { return tileSize + spacing; }

    DESCRIBE(TilesConfig, (), resolution, tileSize, spacing, outerFrameSize, size, rootOffset)
};

/// The picture of one cell.
class Tile : public Component, public IHasCoordinates {
public:
    Point Coordinates() const override { return m_Coordinates; }
    void SetCoordinates(Point point) { m_Coordinates = point; }
    Ref<SpriteRenderer> SpriteRen() const { return GetComponent<SpriteRenderer>(); }

private:
    Point m_Coordinates;

    DESCRIBE(Tile, (Component))
};

/// Lays the tiles out for the screen's shape, dresses them for the play type, and converts between cells and the world.
class TileController : public Controller<TileController>, public IResolutionAdapter, public IGameTypeListener {
public:
    /// The centre of a tile.
    static Vec2 GetPosition(Point point) { return Instance()->GetPositonByPoint(point); }
    /// Also for a position outside the field.
    static Point GetPoint(Vec2 position) { return Instance()->GetPointByPositon(position); }
    static std::optional<Point> TryGetPoint(Vec2 position);
    static bool IsPointInField(Vec2 position) { return TryGetPoint(position).has_value(); }

    const TilesConfig& Config() const { return Require(m_CorrectConfig, "the tiles' layout"); }
    float TileSize() const { return Config().tileSize; }
    Point Size() const { return Config().size; }

    /// The lower left corner of a tile.
    Vec2 GetMinPositonByPoint(Point point) const { return m_CacedStartPos + point.ToVec2() * Config().Pitch(); }
    Vec2 GetPositonByPoint(Point point) const { return GetMinPositonByPoint(point) + TileSize() / 2; }
    Point GetPointByPositon(Vec2 position) const;
    /// Where the tutorial puts the highlight of a column.
    Vec2 GetColoumnPosition(int column) const { return GetMinPositonByPoint({column, 3}) + Vec2{TileSize() / 2, 0}; }

    void Preload() override;
    void Adaptate(ResolutionType type) override;
    void SetGameType(PlayType playType) override;

private:
    void CreateTiles();
    void PlaceTile(Tile& tile, Point point) const;

    void LoadEventBack();
    void LoadHolidayBack(Holidays holiday, std::string_view pictureName);
    /// Without a picture the story's stays.
    void SetBackground(std::shared_ptr<Sprite> sprite);
    /// An event's special tiles keep pictures of their own.
    void SetTileField(const std::shared_ptr<Sprite>& tileSprite, std::shared_ptr<Sprite> frameSprite);

    Ref<Image> background;
    std::vector<TilesConfig> configs;
    Ref<Node> tilesParent;
    Ref<Tile> m_TileTemplate;
    /// Two, which alternate like the squares of a chessboard.
    std::vector<std::shared_ptr<Sprite>> m_TileSprites;
    Ref<SpriteRenderer> outerFrame;
    std::shared_ptr<Sprite> eventOuterFrame;
    std::shared_ptr<Sprite> eventTile;
    Ref<SafeAreaChecker> m_SafeAreaChecker;

    std::optional<TilesConfig> m_CorrectConfig;
    std::vector<Ref<Tile>> m_AllTiles;
    PointMatrix<Ref<Tile>> m_Matrix;
    /// The lower left corner of the first tile.
    Vec2 m_CacedStartPos;

    DESCRIBE(TileController, (Component), background, configs, tilesParent, m_TileTemplate, m_TileSprites, outerFrame,
             eventOuterFrame, eventTile, m_SafeAreaChecker)
};

} // namespace qb

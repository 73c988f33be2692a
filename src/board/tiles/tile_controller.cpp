/*
 * Lays out the grid for the screen's shape and converts between positions and cells. Preload goes
 * through Adaptate, which sets the layout and the grid's corner; the conversions read both, so
 * nothing may convert before it has run. The tiles are created once and only placed again when the
 * shape changes. SetGameType then changes pictures, not positions.
 */
#include "board/tiles/tile_controller.hpp"

#include <algorithm>

#include "board/field/field_roles.hpp"
#include "board/field/play_type_master.hpp"
#include "content/resources/kestrune_resource_manager.hpp"
#include "framework/injection/markers.hpp"
#include "ui/widgets/layout_helpers.hpp"

namespace qb {

REGISTER(Tile);
REGISTER(TileController, Stage{PhaseC2, 280}, SceneBeanController{});

// GetPoint also gives cells off the grid, such as {-1, 0}; the matrix decides which exist.
std::optional<Point> TileController::TryGetPoint(Vec2 position) {
    const Point point = GetPoint(position);
    return Instance()->m_Matrix.Contains(point) ? std::optional(point) : std::nullopt;
}

// Rounds down rather than towards zero: half a pitch left of the grid is column -1, not 0. The gap
// after a tile counts as part of that tile's cell.
Point TileController::GetPointByPositon(Vec2 position) const {
    const Vec2 cell = (position - m_CacedStartPos) / Config().Pitch();
    return {FloorToInt(cell.x), FloorToInt(cell.y)};
}

void TileController::Preload() {
    Controller::Preload();
    Adaptate(ResolutionAdapterMaster::Resolution());
}

void TileController::Adaptate(ResolutionType type) {
    const auto config = std::ranges::find(configs, type, &TilesConfig::resolution);
    if (config == configs.end()) throw Error("the tiles have no layout for the screen shape {}", EnumName(type));
    m_CorrectConfig = *config;

    // Size() reads m_CorrectConfig, so the layout must be stored before this.
    const Vec2 extent = Size().ToVec2() * config->Pitch();
    // The frame and the tiles move together into the middle of the safe area.
    tilesParent->Parent()->SetPosition(config->rootOffset + Vec2{m_SafeAreaChecker->RectDiff() / 2, 0});
    // Read after the parent has moved. The extent counts one gap too many, after the last tile,
    // and adding the spacing evens that out: two tiles of 1 with spacing 0.2 have extent 2.4 and
    // start at -1.1, so they end at 1.1.
    m_CacedStartPos = tilesParent->Position() + (config->spacing - extent) / 2.0f;
    outerFrame->size = extent + config->outerFrameSize;

    if (m_AllTiles.empty()) CreateTiles();
    m_Matrix = PointMatrix<Ref<Tile>>::CreateBySizeFromUnpointed(
        Size(), m_AllTiles, [this](const Ref<Tile>& tile, Point point) { PlaceTile(*tile, point); });
}

void TileController::CreateTiles() {
    for (int y = 0; y < Size().y; ++y) {
        for (int x = 0; x < Size().x; ++x) {
            m_AllTiles.push_back(Instantiate(m_TileTemplate, tilesParent));
            // The parity of x + y picks the picture: {0, 0} and {1, 1} take the first, {1, 0} the
            // second.
            m_AllTiles.back()->SpriteRen()->sprite = m_TileSprites.at((x + y) % 2);
        }
    }
}

void TileController::PlaceTile(Tile& tile, Point point) const {
    tile.SetCoordinates(point);
    tile.GetNode().SetName("Tile " + point.ToString());
    tile.GetNode().SetPosition(GetPositonByPoint(point));
    tile.SpriteRen()->size = Vec2{TileSize()};
}

// The story keeps the scene's own pictures; whatever is neither story nor event is dressed as a
// holiday.
void TileController::SetGameType(PlayType playType) {
    if (playType == PlayType::story) return;
    if (playType == PlayType::events) {
        LoadEventBack();
    } else {
        LoadHolidayBack(PlayTypeMaster::CurrentHoliday(), "holiday_background");
    }
    SetTileField(eventTile, eventOuterFrame);
}

void TileController::LoadEventBack() { SetBackground(Resources().Load<Sprite>("Images/Event/event_background")); }

void TileController::LoadHolidayBack(Holidays holiday, std::string_view pictureName) {
    SetBackground(KestruneResourceManager::GetHolidaySprite(holiday, pictureName));
}

void TileController::SetBackground(std::shared_ptr<Sprite> sprite) {
    if (sprite) background->sprite = std::move(sprite);
}

void TileController::SetTileField(const std::shared_ptr<Sprite>& tileSprite, std::shared_ptr<Sprite> frameSprite) {
    outerFrame->sprite = std::move(frameSprite);
    const Ref<ISpecialTiles> specialTiles = World::Find<ISpecialTiles>();
    // Special tiles are looked up by the coordinates that PlaceTile gave.
    for (const Ref<Tile>& tile : m_Matrix) {
        const auto special = specialTiles ? specialTiles->SpecialTileSprite(tile->Coordinates()) : nullptr;
        tile->SpriteRen()->sprite = special ? special : tileSprite;
    }
}

} // namespace qb

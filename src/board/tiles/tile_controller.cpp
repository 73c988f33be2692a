#include "board/tiles/tile_controller.hpp"

#include <algorithm>

#include "board/field/field_roles.hpp"
#include "board/field/play_type_master.hpp"
#include "content/resources/kestrune_resource_manager.hpp"
#include "framework/injection/markers.hpp"

namespace qb {

REGISTER(Tile);
REGISTER(TileController, Stage{PhaseC2, 280}, SceneBeanController{});

std::optional<Point> TileController::TryGetPoint(Vec2 position) {
    const Point point = GetPoint(position);
    return Instance()->m_Matrix.Contains(point) ? std::optional(point) : std::nullopt;
}

Point TileController::GetPointByPositon(Vec2 position) const {
    const Vec2 cell = (position - m_StartPosition) / Config().Pitch();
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

    const Vec2 extent = Size().ToVec2() * config->Pitch();
    tilesParent->Parent()->SetPosition(config->rootOffset);
    m_StartPosition = tilesParent->Position() + (config->spacing - extent) / 2.0f;
    outerFrame->size = extent + config->outerFrameSize;

    if (m_AllTiles.empty()) CreateTiles();
    m_Matrix = PointMatrix<Ref<Tile>>::CreateBySizeFromUnpointed(
        Size(), m_AllTiles, [this](const Ref<Tile>& tile, Point point) { PlaceTile(*tile, point); });
}

void TileController::CreateTiles() {
    for (int y = 0; y < Size().y; ++y) {
        for (int x = 0; x < Size().x; ++x) {
            m_AllTiles.push_back(Instantiate(m_TileTemplate, tilesParent));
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

void TileController::SetGameType(PlayType playType) {
    if (playType == PlayType::events) {
        DressForEvent(Resources().Load<Sprite>("Images/Event/event_background"));
    } else if (playType == PlayType::holiday) {
        DressForEvent(KestruneResourceManager::GetHolidaySprite(PlayTypeMaster::CurrentHoliday(), "holiday_background"));
    }
}

void TileController::DressForEvent(std::shared_ptr<Sprite> backgroundSprite) {
    if (backgroundSprite) background->sprite = std::move(backgroundSprite);
    outerFrame->sprite = eventOuterFrame;
    const Ref<ISpecialTiles> specialTiles = World::Find<ISpecialTiles>();
    for (const Ref<Tile>& tile : m_Matrix) {
        const auto special = specialTiles ? specialTiles->SpecialTileSprite(tile->Coordinates()) : nullptr;
        tile->SpriteRen()->sprite = special ? special : eventTile;
    }
}

} // namespace qb

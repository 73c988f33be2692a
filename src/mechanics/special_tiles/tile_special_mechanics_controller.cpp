/*
 * Reads the special tiles of the event in play and answers what may stand where.
 * CurrentSpecialTiles is the gate for the other queries: when it gives null, the board has no
 * special tiles and nothing is restricted. Otherwise an item type is judged by
 * ValidatorSpecialLogic, while a drop is judged by the item's own box. Sheets are read once for
 * each event and kept.
 */
#include "mechanics/special_tiles/tile_special_mechanics_controller.hpp"

#include "board/field/game_item.hpp"
#include "board/field/play_type_master.hpp"
#include "content/csv/csv_master.hpp"
#include "content/csv/enum_cell.hpp"
#include "content/resources/balance_master.hpp"
#include "mechanics/special_spawn/validator_special_logic.hpp"

namespace qb {

REGISTER(TileSpecialMechanicsController, Stage{PhaseC2, 610});

namespace {

/// Logs a point that the sheet does not cover.
std::optional<SpecialTileLogic> FindTile(const SpecialTiles& board, Point point) {
    if (const auto tile = board.tiles.find(point); tile != board.tiles.end()) return tile->second;
    Log::Error("Не найден тайл по координаm  x -{} y- {} ", point.x, point.y);
    return std::nullopt;
}

// The item's single box with tile rules decides. An item without such a box may go on any tile
// that the sheet covers.
bool CheckModuleDraggItem(const GameItem& item, SpecialTileLogic logic) {
    const auto boxes = item.GetBoxes<IHaveSpecialTileLogic>();
    if (boxes.size() == 1) return boxes.front()->AbleToBeingHere(logic);
    if (boxes.size() > 1) {
        Log::Error(
            "на объекте  {}  больше чем 1 модуль реализующих интерфейс IHaveSpecialTileLogic, расскажите об этом "
            "программисту ",
            item.Key());
    }
    return true;
}

// A row is a row of the board.
const Sheet<SpecialTiles> kTilesSheet("FieldSpecialTilesEvent*", OnItsOwn(SpecialTiles::ParseCSV),
                                      SheetRows::MayRepeat);

} // namespace

SpecialTiles SpecialTiles::ParseCSV(std::string_view csv) {
    const CSVTable table = CSVMaster::ParseCSV(csv, TableLayout::WithColumnNames());
    SpecialTiles board;
    // Rows come from the top of the board, while y counts up from the bottom. With nine rows the
    // first gets y = 8 and the last y = 0. Column "1" is x = 0.
    int y = table.RowsCount();
    for (const TableRow& row : table.Rows()) {
        --y;
        for (int x = 0; x < table.Width(); ++x) {
            const auto logic = ParseValue::NameOrNumber<SpecialTileLogic>(row.GetValue(std::to_string(x + 1)));
            // A cell that yields no value becomes a plain tile, so each cell of the table has an
            // entry and only points outside it are missing.
            board.tiles[{x, y}] = logic.value_or(SpecialTileLogic::None);
        }
    }
    return board;
}

std::shared_ptr<const SpecialTiles> TileSpecialMechanicsController::CurrentSpecialTiles() {
    if (!PlayTypeMaster::IsEventsType()) return nullptr;
    const EventNumber event = m_EventsController->CurrentEvent();
    // Tests for the key and not for a non-null value: an event without a sheet is stored as null,
    // so it is neither read nor logged again at each query.
    if (!m_SpecialTiles.contains(event)) {
        const bool isNeeded = m_EventsController->NeedSpecialLogicTile();
        m_SpecialTiles[event] =
            isNeeded ? BalanceMaster::ReadEvent(kTilesSheet, EnumName(event), SpecialTiles::kFile) : nullptr;
        if (!m_SpecialTiles[event]) Log::Info("Не найден ключ для {}", EnumName(event));
    }
    return m_SpecialTiles[event];
}

SpecialTileLogic TileSpecialMechanicsController::GetLogicByPoint(Point point) {
    const auto board = CurrentSpecialTiles();
    // A point outside the sheet counts as a plain tile here and is not logged, unlike in FindTile.
    return board && board->tiles.contains(point) ? board->tiles.at(point) : SpecialTileLogic::None;
}

bool TileSpecialMechanicsController::ValidateAbleToBeingThisPoint(Point point, const GIKey& key) {
    // With a special board in play, an unknown key throws even on a plain tile, since the
    // validator looks up the config first.
    return !CurrentSpecialTiles() || ValidatorSpecialLogic::SpecialTileLogic(GetLogicByPoint(point), key);
}

bool TileSpecialMechanicsController::ValidateSpecialTiles(const Ref<GameItem>& item, Point endPoint) {
    const auto board = CurrentSpecialTiles();
    if (!board) return true;
    const auto logic = FindTile(*board, endPoint);
    return logic && CheckModuleDraggItem(*item, *logic);
}

void TileSpecialMechanicsController::CheckSpecialTile(const std::vector<Ref<GameItem>>& items) {
    const auto board = CurrentSpecialTiles();
    if (!board) return;
    for (const Ref<GameItem>& item : items) {
        const auto logic = FindTile(*board, item->Coordinates());
        if (logic && logic != SpecialTileLogic::None) Log::Error("{}", EnumName(*logic));
    }
}

std::shared_ptr<Sprite> TileSpecialMechanicsController::SpecialTileSprite(Point point) {
    if (!CurrentSpecialTiles()) return nullptr;
    // The first look listed for the tile's logic wins. Plain tiles are looked up too, so they have
    // a sprite only if the list gives them one.
    const auto look =
        std::ranges::find(specialTileSprites, GetLogicByPoint(point), &qb::SpecialTileSprite::specialTileLogic);
    return look == specialTileSprites.end() ? nullptr : look->sprite;
}

} // namespace qb

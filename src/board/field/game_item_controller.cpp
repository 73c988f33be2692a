/*
 * Builds the field from the saved list of the current play type and keeps the grid of items, their
 * count and that list in step. AtDataLoaded picks the list and sizes the grid, and LinkControllers
 * gathers the listeners; both must have run before Init places and announces the items. Later
 * changes pass through CreateItem, RemoveItem and SwapCells, which also mark the record. The
 * searches read the grid, where a free cell holds null.
 */
#include "board/field/game_item_controller.hpp"

#include <algorithm>

#include "board/field/icon_provider.hpp"
#include "board/field/play_type_master.hpp"
#include "board/model/gi_config_provider.hpp"
#include "board/sheets/default_field_parser.hpp"
#include "board/tiles/tile_controller.hpp"
#include "engine/platform/process.hpp"
#include "framework/injection/markers.hpp"

namespace qb {

REGISTER(GameItemController, Stage{PhaseC2, 20}, SceneBeanController{});

namespace {

/// The chain that a default field may name for a free cell.
constexpr std::string_view kEmptyCollection = "Empty";

bool IsOpenSpawner(const Ref<GameItem>& item) {
    using enum GIModuleType;
    return !item->HasBox(Locked) && !item->HasBox(Bubble) && (item->HasBox(ClickSpawn) || item->HasBox(AutoSpawn));
}

} // namespace

// Loading and saving.

void GameItemController::AtDataLoaded() {
    m_PlayType = PlayTypeMaster::CurrentPlayType();
    if (m_PlayType == PlayType::events) LoadEventData();
    if (m_PlayType == PlayType::holiday) LoadHolidayData();
    m_GameItems = PointMatrix<Ref<GameItem>>::CreateBySize(TileController::Instance()->Size());
}

// The name is set before the early return because ItemsDataList looks the board up by it. The
// default field is loaded only for an event without a saved board.
void GameItemController::LoadEventData() {
    m_EventName = EnumName(World::Find<IEventSchedule>()->CurrentEvent());
    if (Data().HasEventData(m_EventName)) return;
    Log::Info("LoadEventData");
    Data().SetEventGameItems(m_EventName, OrEmptyField(DefaultFieldParser::GetDefaultFieldEventConfig(m_EventName)));
}

// An empty list counts as no data here, so a holiday board saved without items gets the default
// field again; an event's empty board stays empty.
void GameItemController::LoadHolidayData() {
    if (Data().HasHolidayData()) return;
    Log::Info("LoadEventData");
    Data().SetHolidayItem(
        OrEmptyField(DefaultFieldParser::GetDefaultFieldHolidayConfig(PlayTypeMaster::CurrentHoliday())));
}

GIDataList& GameItemController::ItemsDataList() const {
    if (m_PlayType == PlayType::events) return Data().GetEventGameItems(m_EventName);
    return m_PlayType == PlayType::holiday ? Data().holidayDatas : Data().datas;
}

bool GameItemController::IsKept(const GameItem& item) const {
    return std::ranges::any_of(m_ItemKeepers, [&](const auto& keeper) { return keeper->KeepsItem(item); });
}

void GameItemController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_CreateListeners = WithRole<ICreateItemListener>(controllers);
    // Stable, so listeners of equal priority keep the order of the controllers.
    std::ranges::stable_sort(m_CreateListeners, {}, [](const auto& listener) { return listener->Priority(); });
    m_ItemKeepers = WithRole<IItemKeeper>(controllers);
    m_SpecialTiles = World::Find<ISpecialTiles>();
}

void GameItemController::Init() {
    // The items are scaled through their parent: tiles of 80 against a template of 100 give 0.8.
    parent->SetLocalScale(TileController::Instance()->TileSize() / m_TemplateTileSize);

    // All are placed before any is announced, so that listeners see their neighbours.
    GameItemList placed;
    std::size_t homeless = 0;
    std::shared_ptr<GIData> firstHomeless;
    for (const auto& data : ItemsDataList()) {
        if (Process::WasAskedToQuit()) break;
        if (data->key.collection == kEmptyCollection) continue;
        if (!HasFreeCell(data->coordinates)) {
            if (homeless++ == 0) firstHomeless = data;
            continue;
        }
        // Place leaves the saved list alone, whereas listeners may create or remove items, which
        // would upset this loop over it.
        if (const Ref<GameItem> item = Place(data)) placed.push_back(item);
    }
    // A record of more items than cells tells of them once; they stay in it.
    if (homeless > 0) {
        Log::Error("There is no free cell for {} items, the first {} at {}", homeless, firstHomeless->key,
                   firstHomeless->coordinates.ToString());
    }
    // One item whose state is broken must not keep the rest of the board from working.
    for (const Ref<GameItem>& item : placed) RunIsolated([&] { Announce(item); });
}

void GameItemController::ValidateSave() {
    for (const Ref<GameItem>& item : AllItems()) item->Save();
}

// Creation and removal.

Ref<GameItem> GameItemController::CreateItem(std::shared_ptr<GIData> data) {
    // The data joins the record even if Place gives null, so a null result does not mean that
    // nothing was saved. The announcement comes last, so listeners find the item both in the grid
    // and in the record.
    const Ref<GameItem> item = Place(data);
    ItemsDataList().push_back(std::move(data));
    Data().MarkData();
    if (item) Announce(item);
    return item;
}

Ref<GameItem> GameItemController::Place(const std::shared_ptr<GIData>& data) {
    const GIConfigPtr config = GIConfigProvider::GetConfig(data->key);
    const Point point = data->coordinates;
    if (!config) {
        Log::Error("Не найден конфиг предмета {}", data->key);
        return nullptr;
    }
    if (!HasFreeCell(point)) {
        Log::Error("There is no free cell {} for the item {}", point.ToString(), data->key);
        return nullptr;
    }

    const Ref<GameItem> item = Instantiate(m_ItemTemplate, parent);
    item->Init(data, config);
    item->SetPosition(TileController::GetPosition(point));
    item->SetIcon(IconProvider::GetGISprite(data->key));
    m_GameItems[point] = item;
    ++m_ItemsCount;
    return item;
}

bool GameItemController::HasFreeCell(Point point) const { return m_GameItems.Contains(point) && !IsPointBusy(point); }

// A handler may remove the item, so the flag is asked again before each step. AfterItemCreated
// comes last, once the OnItemCreated handlers have run.
void GameItemController::Announce(const Ref<GameItem>& item) {
    for (const auto& listener : m_CreateListeners) {
        if (!item->IsRemovingNow()) listener->AtItemCreated(item);
    }
    if (!item->IsRemovingNow()) OnItemCreated(item);
    if (!item->IsRemovingNow()) AfterItemCreated(item);
}

// The item is taken by value, since a reference to its grid cell would turn null once that cell is
// cleared.
void GameItemController::RemoveItem(Ref<GameItem> item) {
    if (item->IsRemovingNow()) return;
    // Grid, list and count are updated before BeginRemoved raises OnRemoving, so its handlers
    // already find the cell free.
    m_GameItems[item->Coordinates()] = nullptr;
    std::erase(ItemsDataList(), item->Data());
    --m_ItemsCount;
    Data().MarkData();
    item->GetNode().Destroy();
    item->BeginRemoved();
    OnItemRemoved(item);
}

void GameItemController::RemoveItems(GameItemList items) {
    for (const Ref<GameItem>& item : items) RemoveItem(item);
}

// Either cell may be empty, so this also serves to move an item. Only the grid and the saved
// coordinates change; the picture has to be moved separately.
void GameItemController::SwapCells(Point first, Point second) {
    m_GameItems.Swap(first, second);
    for (const Point point : {first, second}) {
        if (IsPointBusy(point)) m_GameItems[point]->SetCoordinates(point);
    }
    Data().MarkData();
}

// Searches.

GameItemList GameItemController::AllItems() const {
    GameItemList items = m_GameItems.ToList();
    std::erase_if(items, IsFree);
    return items;
}

std::optional<Point> GameItemController::TryGetFirstEmptyPoint() const {
    const std::vector<Point> points = GetAllEmptyPoint();
    return points.empty() ? std::nullopt : std::optional(points.front());
}

std::vector<Point> GameItemController::GetAllEmptyPoint() const {
    std::vector<Point> points;
    for (int id = 0; id < MaxCount(); ++id) {
        const Point point = m_GameItems.GetOuterById(id);
        if (!IsPointBusy(point)) points.push_back(point);
    }
    return points;
}

// Looks at up to eight neighbours, three in a corner of the field. The test gets null for a free
// cell, and an empty test accepts every neighbour.
std::vector<Point> GameItemController::GetTilesDonut(Point centre, const CellTest& test) const {
    std::vector<Point> points;
    for (const int dy : {-1, 0, 1}) {
        for (const int dx : {-1, 0, 1}) {
            const Point point = centre.Add(dx, dy);
            if (point == centre || !m_GameItems.Contains(point)) continue;
            if (!test || test(m_GameItems[point])) points.push_back(point);
        }
    }
    return points;
}

Point GameItemController::SpiralSerch(Point start, const CellTest& test) const {
    return WalkSpiral(start, [&](Point point) { return test(m_GameItems[point]); });
}

// Without special tiles the test alone decides; with them, they are asked only about cells that
// passed it.
Point GameItemController::SpiralSerchWithSpecialLogic(Point start, const GIData& data, const CellTest& test) const {
    return WalkSpiral(start, [&](Point point) {
        return test(m_GameItems[point]) &&
               (!m_SpecialTiles || m_SpecialTiles->ValidateAbleToBeingThisPoint(point, data.key));
    });
}

// Walks square rings outwards and returns the first accepted cell. Ring 1 has four sides of 2
// steps, so 8 cells, and ring 2 has 16. The step comes before the check, so each ring's starting
// corner is checked last.
Point GameItemController::WalkSpiral(Point start, const std::function<bool(Point)>& accepts) const {
    for (int ring = 1;; ++ring) {
        bool touchesField = false;
        Point point = start.Add(ring, ring);
        for (const Point direction : {Point::Down, Point::Left, Point::Up, Point::Right}) {
            for (int step = 0; step < 2 * ring; ++step) {
                point = point + direction;
                if (!m_GameItems.Contains(point)) continue;
                if (accepts(point)) return point;
                touchesField = true;
            }
        }
        // A ring wholly off the field ends the search, as wider rings around a start on the field
        // miss it too. The start itself is never offered to the test, so getting it back means
        // that nothing was accepted.
        if (!touchesField) return start;
    }
}

// With needClose, locked items are let in as well; bubbled ones are found either way.
GameItemList GameItemController::FindItems(const GIKey& key, bool needClose) const {
    GameItemList items = AllItems();
    std::erase_if(items, [&](const auto& item) { return item->Key() != key || (!needClose && item->IsLocked()); });
    return items;
}

// The result is grouped in the order of the keys, and a key given twice yields its items twice.
GameItemList GameItemController::FindItems(const std::vector<GIKey>& keys, bool needClose) const {
    GameItemList items;
    for (const GIKey& key : keys) std::ranges::copy(FindItems(key, needClose), std::back_inserter(items));
    return items;
}

GameItemList GameItemController::FindAllOpenedSpawnerOnFieldAsGameItem() const {
    GameItemList items = AllItems();
    std::erase_if(items, std::not_fn(IsOpenSpawner));
    return items;
}

// Gives one key for each item, so two producers of one type repeat it.
std::vector<GIKey> GameItemController::FindAllOpendSpawnerOnField() const {
    std::vector<GIKey> keys;
    for (const Ref<GameItem>& item : FindAllOpenedSpawnerOnFieldAsGameItem()) keys.push_back(item->Key());
    return keys;
}

} // namespace qb

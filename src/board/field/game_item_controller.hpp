#pragma once

#include <functional>

#include "board/field/board_data.hpp"
#include "board/field/field_roles.hpp"
#include "board/field/game_item.hpp"
#include "board/model/play_type.hpp"
#include "board/model/point_matrix.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

using GameItemList = std::vector<Ref<GameItem>>;

/// The field: the grid of live items. Items come only through CreateItem and go only through RemoveItem, which keep
/// the grid and the saved board in step. Listeners may create and remove items while they are being told.
class GameItemController : public Controller<GameItemController>,
                           public BoardDataController,
                           public IDataControllerValidatable,
                           public IDataWithSavePrepare,
                           public IMasterController {
public:
    /// Judges a cell by its item, which is empty for a free cell.
    using CellTest = std::function<bool(const Ref<GameItem>&)>;

    Event<Ref<GameItem>> OnItemCreated;
    Event<Ref<GameItem>> AfterItemCreated;
    Event<Ref<GameItem>> OnItemRemoved;

    // What is on the field.
    const PointMatrix<Ref<GameItem>>& GameItems() const { return m_GameItems; }
    /// A snapshot of the items, from the lowest row up and from left to right. All searches go in this order.
    GameItemList AllItems() const;
    int ItemsCount() const { return m_ItemsCount; }
    int MaxCount() const { return m_GameItems.Count(); }
    bool IsFull() const { return ItemsCount() == MaxCount(); }
    /// The saved list of the board in play.
    GIDataList& ItemsDataList() const;
    /// Whether the item must stay as it is: the player may not sell it, store it or feed it to a building.
    bool IsKept(const GameItem& item) const;

    // Changing it. An item of an unknown type, or without a free cell of its own, is logged and only saved: the result
    // is then empty. The result may also have been removed already by a listener.
    Ref<GameItem> CreateItem(std::shared_ptr<GIData> data);
    Ref<GameItem> CreateItem(const GIKey& key, Point point) { return CreateItem(GIData::Create(key, point)); }
    Ref<GameItem> CreateItem(const GIKey& key) { return CreateItem(key, GetFirstEmptyPoint()); }
    /// Twice is harmless.
    void RemoveItem(Ref<GameItem> item);
    void RemoveItems(GameItemList items);
    /// Exchanges two cells, free or not. Moving the items' pictures is the caller's task.
    void SwapCells(Point first, Point second);

    // Finding cells.
    bool IsPointBusy(Point point) const { return static_cast<bool>(m_GameItems[point]); }
    std::optional<Point> TryGetFirstEmptyPoint() const;
    Point GetFirstEmptyPoint() const { return TryGetFirstEmptyPoint().value_or(Point::Zero); }
    std::vector<Point> GetAllEmptyPoint() const;
    /// The up to eight neighbours of a cell.
    std::vector<Point> GetTilesDonut(Point centre, const CellTest& test = {}) const;
    std::vector<Point> GetEmptyTilesDonut(Point centre) const { return GetTilesDonut(centre, IsFree); }
    std::vector<Point> GetNotEmptyTilesDonut(Point centre) const { return GetTilesDonut(centre, std::not_fn(IsFree)); }

    // Walking clockwise rings around a cell, which is itself never tested, and is the result when nothing is found.
    // The special logic also skips the tiles that refuse the item.
    Point SpiralSerch(Point start, const CellTest& test) const;
    Point SpiralSerchWithSpecialLogic(Point start, const GIData& data, const CellTest& test) const;
    Point GetNearEmptyPoint(Point point) const { return SpiralSerch(point, IsFree); }
    Point GetNearEmptyPointWithSpecialLogic(Point point, const GIData& data) const {
        return SpiralSerchWithSpecialLogic(point, data, IsFree);
    }

    // Finding items. `needClose` includes the locked ones.
    GameItemList FindItems(const GIKey& key, bool needClose = false) const;
    GameItemList FindItems(const std::vector<GIKey>& keys, bool needClose = false) const;
    /// The producers that are neither locked nor in a bubble.
    GameItemList FindAllOpenedSpawnerOnFieldAsGameItem() const;
    std::vector<GIKey> FindAllOpendSpawnerOnField() const;

    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;
    void Init() override;
    void ValidateSave() override;
    void PrepareToSave() override { ValidateSave(); }

private:
    static bool IsFree(const Ref<GameItem>& item) { return !item; }

    void AtDataLoaded() override;
    void LoadEventData();
    void LoadHolidayData();
    Ref<GameItem> Place(const std::shared_ptr<GIData>& data);
    bool HasFreeCell(Point point) const;
    void Announce(const Ref<GameItem>& item);
    Point WalkSpiral(Point start, const std::function<bool(Point)>& accepts) const;

    Ref<GameItem> m_ItemTemplate;
    Ref<Node> parent;
    /// The size of tile that the template is drawn for. On other tiles the items are scaled to fit.
    float m_TemplateTileSize = 1;

    PointMatrix<Ref<GameItem>> m_GameItems;
    int m_ItemsCount = 0;
    /// The board that this scene shows; the play type changes before the scene is left.
    PlayType m_PlayType = PlayType::story;
    std::string m_EventName;
    std::vector<Ref<ICreateItemListener>> m_CreateListeners;
    std::vector<Ref<IItemKeeper>> m_ItemKeepers;
    Ref<ISpecialTiles> m_SpecialTiles;

    DESCRIBE(GameItemController, (Component, BoardDataController), m_ItemTemplate, parent, m_TemplateTileSize)
};

} // namespace qb

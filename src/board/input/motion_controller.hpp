#pragma once

#include "board/field/field_roles.hpp"
#include "board/field/game_item.hpp"
#include "board/input/input_controller.hpp"
#include "framework/injection/markers.hpp"
#include "ui/windows/input_blocker.hpp"

namespace qb {

class InterstitialController;
class SelectObjectTweenBuilder;

/// A controller that can take a dropped item before the field does.
class IGIDropCatcher {
public:
    virtual bool IsCatchesDrop(const Ref<GameItem>& item) = 0;
    virtual void CatchDrop(Ref<GameItem> item) = 0;

protected:
    ~IGIDropCatcher() = default;
};

/// A controller that is told when a drop has freed a tile.
class ITileBecomesEmptyListener {
public:
    virtual void AtTileBecomesEmpty(Point point) = 0;

protected:
    ~ITileBecomesEmptyListener() = default;
};

/// Lifts an item, lets it follow the pointer, and decides what its drop does: it is caught, used as a booster, merged,
/// moved to the tile under it, or sent back. A quick drop forgives a miss: it merges with the best partner on or
/// around the tile that the pointer entered last.
class MotionController : public Controller<MotionController>, public IMasterController, public IDragController {
public:
    static inline Event<Ref<GameItem>> OnItemBecomesDrag;
    static inline Event<Ref<GameItem>, Vec2> OnItemDrag;
    /// Before any outcome; also when the item is removed from under the finger.
    static inline Event<Ref<GameItem>> OnItemDragReleased;
    /// The drop has moved the item or sent it back.
    static inline Event<Ref<GameItem>> OnItemDragEnd;
    /// With the tile that the item has left.
    static inline Event<Ref<GameItem>, Point> OnItemMovedFrom;

    bool IsDragging() const { return static_cast<bool>(m_DraggingItem); }
    const Ref<GameItem>& DraggingItem() const { return m_DraggingItem; }

    /// Exchanges two cells at once, and flies their items over.
    static void SwapPoints(Point first, Point second);
    /// Flies an item to its own tile.
    static void SendItemHome(const Ref<GameItem>& item);
    void SendTileBecomesEmpty(Point point) const;

    void Preload() override;
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;
    void AtStartDrag(Vec2 position, Vec2 initDragPosition) override;
    void AtDrag(Vec2 position, Vec2 delta) override;
    void AtEndDrag(Vec2 position) override;

private:
    void LateUpdate() override;

    // Holding an item.
    void Hold(const Ref<GameItem>& item);
    /// An item that may not move answers the drag all the same: it shakes, and a web or a crate says how it comes free.
    void RefuseMotion(GameItem& item) const;
    Ref<GameItem> Release();
    void AtDraggedItemRemoving(Ref<GameItem> item);
    void AtItemSwapped(Ref<GameItem> oldItem, Ref<GameItem> newItem);

    // The outcomes of a drop.
    bool TryCatch(const Ref<GameItem>& item) const;
    void DropOnItem(const Ref<GameItem>& item, const Ref<GameItem>& target) const;
    bool TryBooster(const Ref<GameItem>& item, const Ref<GameItem>& target, bool includeRewind) const;
    bool TrySmartMerge(const Ref<GameItem>& item) const;
    Ref<GameItem> FindSmartTarget(const Ref<GameItem>& item) const;
    void MergeInto(const Ref<GameItem>& item, const Ref<GameItem>& target) const;
    void Displace(const Ref<GameItem>& item, const Ref<GameItem>& target) const;
    void Exchange(const Ref<GameItem>& item, Point point) const;
    bool TileAccepts(const Ref<GameItem>& item, Point point) const;

    /// For how many seconds after the pointer enters a tile a drop counts as quick.
    float smartMergeMaxTime = 1;
    Ref<SelectObjectTweenBuilder> pingTweenBuilder;
    Inject<InterstitialController> m_InterstitialController;

    Ref<GameItem> m_DraggingItem;
    Vec2 m_DragTarget;
    /// The tile that the pointer was last over.
    Point m_DragTargetPoint;
    float m_SmartMergeTime = 0;
    std::vector<Ref<ITileBecomesEmptyListener>> m_EmptyListeners;
    std::vector<Ref<IGIDropCatcher>> m_DragCatchers;
    std::vector<Ref<IInputBlocker>> m_InputBlockers;
    Ref<ISpecialTiles> m_SpecialTiles;

    DESCRIBE(MotionController, (Component), smartMergeMaxTime, pingTweenBuilder, m_InterstitialController)
};

} // namespace qb

#pragma once

#include "board/field/game_item.hpp"
#include "board/input/input_controller.hpp"
#include "ui/windows/input_blocker.hpp"

namespace qb {

class SelectionFrame;
class SelectObjectTweenBuilder;

/// What a tap does to the selection. `Select` selects whatever then stands on the tapped tile.
enum class ClickResult { None, Select, Deselect };

/// A controller that serves one kind of module.
class IModuleController {
public:
    virtual GIModuleType ModuleType() const = 0;

protected:
    ~IModuleController() = default;
};

/// One that answers a tap on the selected item. Only the first in scene order whose module the item has is asked.
class IClickInteractionController : public virtual IModuleController {
public:
    virtual ClickResult Interact(Ref<GameItem> item) = 0;

protected:
    ~IClickInteractionController() = default;
};

/// A tap selects an item, and a tap on the selected item uses it. A drag clears the selection, and a drop that only
/// moves the item selects it again.
class SelectionController : public Controller<SelectionController>,
                            public IMasterController,
                            public IClickController,
                            public IDragController {
public:
    /// With an empty item when the selection is cleared.
    Event<Ref<GameItem>> OnSelectionChange;

    const Ref<GameItem>& Selected() const { return m_Selected; }
    /// An item that is being removed changes nothing.
    void Select(Ref<GameItem> item);
    void Deselect();
    /// Answers a tap on the item that cannot do anything: the item bounces and the toast says why, in the same frame.
    void Refuse(GameItem& item, std::string text) const;

    // Items with these keys can be tapped while input is blocked. A key that is added twice must be removed twice.
    void AddItemToIgnoreBlockClick(const std::vector<GIKey>& keys);
    void RemoveItemToIgnoreBlockClick(const std::vector<GIKey>& keys);

    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;
    void Init() override;
    void AtClick(Vec2 position, Vec2 downPosition) override;
    void AtStartDrag(Vec2, Vec2) override { Deselect(); }

private:
    bool IsTapBlocked(const GameItem& item) const;
    ClickResult Interact(const Ref<GameItem>& item) const;
    void Ping(GameItem& item) const;

    Ref<SelectionFrame> selectionObject;
    Ref<SelectObjectTweenBuilder> pingTweenBuilder;

    Ref<GameItem> m_Selected;
    OrderedMap<GIModuleType, Ref<IClickInteractionController>> m_InteractionControllers;
    std::vector<Ref<IInputBlocker>> m_InputBlockers;
    std::vector<GIKey> m_BlockExceptions;

    DESCRIBE(SelectionController, (Component), selectionObject, pingTweenBuilder)
};

} // namespace qb

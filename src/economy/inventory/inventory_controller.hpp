#pragma once

#include "board/input/motion_controller.hpp"
#include "board/model/play_type.hpp"
#include "economy/inventory/inventory_data.hpp"
#include "framework/save/data_controller.hpp"

namespace qb {

class InventoryButton;
class InventoryButtonEffector;
class InventoryWindow;

/// The storage: an item dropped on its button leaves the story board, and time stands still for it until a tap in the
/// window brings it back. The room scene has only the record.
class InventoryController : public Controller<InventoryController>,
                            public DataController<InventoryData>,
                            public IGIDropCatcher,
                            public IGameTypeListener {
public:
    /// With the new number of slots, also for a free one.
    Event<int> OnSlotBuy;
    /// The window has finished appearing, or closing.
    Event<> OnWindowActivated;
    Event<> OnWindowDeactivated;

    // Slots.
    int SlotsTotal() const { return Data().OpenedSlots; }
    bool HasEmptySlot() const { return Data().FreeSlots() > 0; }
    /// A reward. It leaves the price of the next slot as it is.
    void OpenFreeSlot();

    // Items.
    /// The key, once for each stored item of that type.
    std::vector<GIKey> GetItemFromInventory(const GIKey& key) const;
    bool IsCatchesDrop(const Ref<GameItem>& item) override;
    /// An item that is busy, such as a chest being opened, flies back instead.
    void CatchDrop(Ref<GameItem> item) override;
    /// Puts a slot's item on the first free tile. `sender` is the slot's icon, where the flight or the warning starts.
    void PullItemFromInventory(int slot, Ref<Node> sender);

    bool IsWindowActive() const { return m_IsWindowActive; }

    void Preload() override;
    void Init() override;
    void SetGameType(PlayType playType) override;
    std::shared_ptr<BaseData> CreateNewData() override;
    int LoadOrder() const override { return 10; }

private:
    void InitWindow();
    void SetWindowActive(bool active);

    std::shared_ptr<InventoryConfig> config;
    // Only on the board.
    Ref<InventoryWindow> window;
    Ref<InventoryButton> uiButton;
    Ref<InventoryButtonEffector> buttonEffector;

    bool m_IsWindowActive = false;

    DESCRIBE(InventoryController, (DataController<InventoryData>), config, window, uiButton, buttonEffector)
};

} // namespace qb

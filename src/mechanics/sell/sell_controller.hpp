#pragma once

#include "board/field/field_roles.hpp"
#include "board/field/game_item.hpp"
#include "mechanics/actions/action_module.hpp"
#include "mechanics/sell/sell_module.hpp"
#include "mechanics/special_spawn/high_level_click_spawn.hpp"

namespace qb {

class SellImportantWindow;
class SoftCurrencyController;

namespace GIBox {

/// Offers its item for coins. It is not saved.
class Sell : public Casted<ModuleDatas::Sell, ModuleConfigs::Sell>, public IActionModule {
public:
    using Casted::Casted;

    bool IsActionEnable() const override { return !Parent()->IsBubbled(); }
    int ActionPriority() const override { return 50; }
};

} // namespace GIBox

/// Sells items for coins, asking first about the important ones.
class SellController : public Controller<SellController>, public ICreateItemListener, public IActionModuleController {
public:
    /// The player has confirmed a sale, and the item is gone.
    Event<Ref<GameItem>> OnSellImportant;

    /// Not the last of a protected chain's best items, nor a producer that is waiting for its refill, nor an item that
    /// must stay, such as one that a lesson points at.
    bool CanBeSold(const GIBox::Sell& offer) const;

    void Preload() override;
    void Init() override;

    GIModuleType ModuleType() const override { return GIModuleType::Sell; }
    void AtItemCreated(Ref<GameItem> item) override;
    int Priority() const override { return 500; }
    void ExecuteAction(const std::shared_ptr<GIBox::Base>& box) override;

private:
    void AtSell(const Ref<GameItem>& item);
    void AtSellImportant(const Ref<GameItem>& item);
    void AtItemRemove(const Ref<GameItem>& item) { m_HighLevel.TryRemoveItem(item); }
    void ProtectIfLimited(const Ref<GameItem>& item);

    Ref<SellImportantWindow> sellImportantWindow;
    Inject<SoftCurrencyController> m_SoftCurrencyController;

    HighLevelClickSpawn m_HighLevel;

    DESCRIBE(SellController, (), sellImportantWindow, m_SoftCurrencyController)
};

/// The coins that the item sells for. An item that cannot be sold throws.
int SellPrice(const GameItem& item);

} // namespace qb

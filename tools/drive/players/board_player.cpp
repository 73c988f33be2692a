/*
 * Picks and makes one move on the merge board through a Hand. The constructor takes a snapshot of
 * the usable items, the free tiles and what the active orders want; the moves then decide from it,
 * mostly by way of Spare and IsStepToOrder. Nothing refreshes the snapshot after a move, so each
 * further move calls for a new BoardPlayer. Move tries its choices in a fixed order, while
 * FillBoard, StoreProducer and SellAnything are separate entries that pay no heed to the orders.
 */
#include "drive/players/board_player.hpp"

#include "board/field/gi_master.hpp"
#include "board/merge/merge_controller.hpp"
#include "board/model/gi_config_provider.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/inventory/inventory_controller.hpp"
#include "mechanics/chest/chest_box.hpp"
#include "mechanics/chest/chest_controller.hpp"
#include "mechanics/click_spawn/click_spawn_box.hpp"
#include "mechanics/pocket/pocket_controller.hpp"
#include "mechanics/sell/sell_controller.hpp"
#include "meta/orders/tasks_controller.hpp"

namespace qb {
namespace {

/// With fewer free tiles than this, an auto-spawner is better left hemmed in.
constexpr int kRoomForHive = 4;
/// The joker and the doubler are kept for an item of at least this level.
constexpr int kBoosterLevel = 4;

// Returns the first match in the order given; over m_Items that is the one of the highest level.
Ref<GameItem> First(const GameItemList& items, const std::function<bool(const Ref<GameItem>&)>& test) {
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? nullptr : *found;
}

bool Is(const Ref<GameItem>& item, GIModuleType kind) { return item->Config()->HasModule(kind); }

bool TouchesCrate(Point cell) {
    const auto isCrate = [](const Ref<GameItem>& item) { return item && item->IsHardLocked(); };
    return !GIMaster::Field()->GetTilesDonut(cell, isCrate).empty();
}

/// The producer's box, if a tap would give an item now.
std::shared_ptr<GIBox::ClickSpawn> ReadyProducer(const Ref<GameItem>& item) {
    const auto box = item->GetBox<GIBox::ClickSpawn>();
    // A full board makes every producer unready, whatever its energy price.
    const bool isReady = box && box->CanSpawn() && !GIMaster::Field()->IsFull() &&
                         EnergyCurrencyController::Instance()->CanBuy(box->Config().energyPrice);
    return isReady ? box : nullptr;
}

bool CanBeSold(const Ref<GameItem>& item) {
    const auto offer = item->GetBox<GIBox::Sell>();
    return offer && SellController::Instance()->CanBeSold(*offer);
}

/// How many items of the first level the order still takes.
int Remaining(const std::shared_ptr<TaskBox>& order) {
    int items = 0;
    for (const Objective& need : order->Objectives) {
        // Each level takes two of the one below, so an item of level n is worth 2^(n-1) of the
        // first: two missing items of level 4 count as 2 << 3 = 16. Progress beyond the
        // requirement counts as 0, not as a credit.
        items += std::max(0, need.Required() - need.Progress) << (need.ItemKey().id - 1);
    }
    return items;
}

} // namespace

BoardPlayer::BoardPlayer(Hand& hand)
    : m_Hand(hand),
      m_Field(GIMaster::Field()),
      m_Items(m_Field->AllItems()),
      m_FreeTiles(m_Field->MaxCount() - m_Field->ItemsCount()) {
    // Locked and bubbled items go, so Spare does not count them as owned. The free tiles were
    // worked out from the field's own count, which this leaves alone.
    std::erase_if(m_Items, [](const Ref<GameItem>& item) { return item->IsLocked() || item->IsBubbled(); });
    std::ranges::stable_sort(m_Items, std::greater(), [](const Ref<GameItem>& item) { return item->Key().id; });
    for (const auto& order : TasksController::Instance()->ActiveTasks()) {
        // Adds up across orders: one that asks for 1 and another for 2 make 3. The full
        // requirement is used, not what is left of it, because Spare sets the owned items against
        // it.
        for (const Objective& need : order->Objectives) m_Wanted[need.ItemKey()] += need.Required();
    }
}

bool BoardPlayer::Move() {
    // The first move that succeeds ends the chain, so the order is the priority. Selling waits
    // until merging, free items and collecting have had their turn, and producing, which may cost
    // energy, comes last.
    return FeedBuilding() || MergePair() || OpenChest() || UseBooster() || TakeReward() || TakeFreeItem() ||
           Collect() || MakeRoom() || FreeHive() || Produce();
}

bool BoardPlayer::MergePair() {
    GameItemList twins = m_Field->AllItems();
    // Locked items move to the front, so a locked twin is preferred to a free one.
    std::ranges::stable_partition(twins, &GameItem::IsLocked);
    for (const Ref<GameItem>& item : m_Items) {
        const auto twin = First(twins, [&](const Ref<GameItem>& other) {
            // Merging into a locked twin uses up one usable item, and merging two free ones uses
            // two; that many must be spare. With 1 wanted and 3 owned, a free pair may merge; with
            // 2 owned, only a locked twin will do.
            return other != item && other->Key() == item->Key() && Spare(item->Key()) >= (other->IsLocked() ? 1 : 2) &&
                   MergeController::IsMergable(item) && MergeController::IsMergable(other);
        });
        if (twin) return Merge(item, twin);
    }
    return false;
}

// A merge opens the crates around it, so a pair that is beside none moves there first.
bool BoardPlayer::Merge(const Ref<GameItem>& item, const Ref<GameItem>& twin) {
    // The dragged item ends up on the other's tile, so the one beside a crate stays put; a locked
    // twin is likewise the target.
    if (twin->IsLocked() || TouchesCrate(twin->Coordinates())) return m_Hand.Drag(item, twin->Coordinates());
    if (TouchesCrate(item->Coordinates())) return m_Hand.Drag(twin, item->Coordinates());
    const std::vector<Point> free = m_Field->GetAllEmptyPoint();
    const auto besideCrate = std::ranges::find_if(free, TouchesCrate);
    // Moving beside a crate is a whole move by itself; the merge follows from a later look. With
    // no such free tile the pair merges where it is.
    return m_Hand.Drag(item, besideCrate == free.end() ? twin->Coordinates() : *besideCrate);
}

bool BoardPlayer::Collect() {
    const auto item = First(m_Items, [](const auto& item) { return Is(item, GIModuleType::Collect); });
    return item && m_Hand.Use(item);
}

bool BoardPlayer::OpenChest() {
    const auto chest = First(m_Items, [](const Ref<GameItem>& item) {
        const auto box = item->GetBox<GIBox::Chest>();
        return box && box->IsActionEnable();
    });
    // Waits while any chest is opening.
    return chest && !ChestController::HasOpeningChest() && m_Hand.Act(chest, "Chest");
}

bool BoardPlayer::UseBooster() {
    for (const Ref<GameItem>& booster : m_Items) {
        if (Is(booster, GIModuleType::SpeedUp)) return m_Hand.Act(booster, "SpeedUp");
        const auto tesla = booster->Data()->GetModule<ModuleDatas::Tesla>();
        // One that is already activated falls through to the search for a target below.
        if (tesla && !tesla->activated) return m_Hand.Act(booster, "Tesla");

        const auto target = First(m_Items, [&](const Ref<GameItem>& item) {
            const GIKey& key = item->Key();
            // An item of the booster's own type is no target, which also rules out the booster
            // itself.
            if (key == booster->Key() || !MergeController::Instance()->FindBooster(booster, item, true)) return false;
            if (Is(booster, GIModuleType::Rewind)) return item->HasBox(GIModuleType::Chest);
            // Only where the level below is short: if an order lacks a level 3 item, a spare level
            // 4 of the same collection qualifies.
            if (Is(booster, GIModuleType::Splitter)) return Spare(key) > 0 && Spare({key.id - 1, key.collection}) < 0;
            return key.id >= kBoosterLevel && Spare(key) > 0 && IsStepToOrder(key);
        });
        if (target) return m_Hand.Drag(booster, target->Coordinates());
    }
    return false;
}

bool BoardPlayer::FeedBuilding() {
    const auto building = First(m_Items, [](const auto& item) { return Is(item, GIModuleType::TakeOver); });
    if (!building) return false;
    const auto ingredient = First(m_Items, [&](const Ref<GameItem>& item) {
        // Only spare items are fed in, so the building takes nothing that an active order is
        // waiting for.
        return item != building && Spare(item->Key()) > 0 && MergeController::Instance()->CanBeMerged(building, item);
    });
    return ingredient && m_Hand.Drag(ingredient, building->Coordinates());
}

bool BoardPlayer::MakeRoom() {
    if (m_FreeTiles > 0) return false;
    GameItemList goods = m_Items;
    std::erase_if(goods, std::not_fn(CanBeSold));
    const auto loss = [this](const Ref<GameItem>& item) {
        // Tuples compare from the left and false comes before true: spare items go first, then
        // those that lead to no order, then the cheapest. A spare item at 50 is sold before a
        // wanted one at 1. This only ranks, so when everything is wanted, something wanted still
        // goes.
        return std::tuple(Spare(item->Key()) <= 0, IsStepToOrder(item->Key()), SellPrice(*item));
    };
    return !goods.empty() && Sell(*std::ranges::min_element(goods, {}, loss));
}

// An auto-spawner drops only beside itself, so one that is hemmed in moves to where there is most room.
bool BoardPlayer::FreeHive() {
    const auto room = [this](Point cell) { return m_Field->GetEmptyTilesDonut(cell).size(); };
    const auto hive = First(m_Items, [&](const Ref<GameItem>& item) {
        return Is(item, GIModuleType::AutoSpawn) && room(item->Coordinates()) == 0;
    });
    // Comes before the search for the best tile, since std::ranges::max needs at least one
    // element.
    if (!hive || m_FreeTiles < kRoomForHive) return false;
    const Point best = std::ranges::max(m_Field->GetAllEmptyPoint(), {}, room);
    // If even the best tile has no free neighbour, the move would gain nothing.
    return room(best) > 0 && m_Hand.Drag(hive, best);
}

bool BoardPlayer::TakeReward() {
    return m_FreeTiles > 0 && !PocketController::Instance()->IsEmpty(PlayType::story) && m_Hand.TryTap("PocketButton");
}

bool BoardPlayer::TakeFreeItem() {
    const auto giver = First(m_Items, [](const Ref<GameItem>& item) {
        const auto box = ReadyProducer(item);
        return box && box->Config().energyPrice == 0;
    });
    return giver && m_Hand.Use(giver);
}

// For the order that is nearest to done, or the next one while that one's producers recharge.
bool BoardPlayer::Produce() {
    TaskBoxes orders = TasksController::Instance()->ActiveTasks();
    // A stable sort, so orders with equally much left keep the order in which the controller lists
    // them.
    std::ranges::stable_sort(orders, {}, Remaining);
    for (const auto& order : orders) {
        for (const Objective& need : order->Objectives) {
            const auto producer = First(m_Items, [&](const Ref<GameItem>& item) {
                const auto box = ReadyProducer(item);
                // A daily chest draws from its cohorts and has no pool.
                return box && !box->Config().spawnPool.empty() &&
                       box->Config().spawnPool.front().value->key.collection == need.ItemKey().collection;
            });
            // Finished needs are passed over, and a need without a ready producer gives way to the
            // next need, then to the next order.
            if (producer && !need.IsCompleted()) return m_Hand.Use(producer);
        }
    }
    return false;
}

bool BoardPlayer::FillBoard() {
    if (TakeReward()) return true;
    // Takes whatever producer is ready, whether or not an order wants its items.
    const auto producer = First(m_Items, [](const auto& item) { return ReadyProducer(item) != nullptr; });
    return producer && m_Hand.Use(producer);
}

// A producer's twin in storage lifts the guard against selling it, so this is the likeliest way to lose them both.
bool BoardPlayer::StoreProducer() {
    const auto producer = First(m_Items, [](const Ref<GameItem>& item) {
        const auto offer = item->GetBox<GIBox::Sell>();
        // The guard in the sell config is what marks an item as a producer here.
        return offer && offer->Config().cantBeSoldAtHighLevel;
    });
    return producer && InventoryController::Instance()->HasEmptySlot() && m_Hand.DragTo(producer, "StorageButton");
}

bool BoardPlayer::SellAnything() {
    // The items are sorted by level, so the highest that can be sold goes first, wanted or not.
    const auto item = First(m_Items, CanBeSold);
    return item && Sell(item);
}

bool BoardPlayer::Sell(const Ref<GameItem>& item) {
    m_Hand.Act(item, "Sell");
    // Only a try, as the confirming window need not be there.
    m_Hand.TryTap("SellImportantWindow/Body/Sell");
    return true;
}

int BoardPlayer::Spare(const GIKey& key) const {
    const auto wanted = m_Wanted.find(key);
    const auto owned = std::ranges::count(m_Items, key, [](const Ref<GameItem>& item) { return item->Key(); });
    // Negative while the orders lack some: 1 owned and 3 wanted give -2. For a type that no order
    // asks for, all the owned ones are spare.
    return static_cast<int>(owned) - (wanted == m_Wanted.end() ? 0 : wanted->second);
}

bool BoardPlayer::IsStepToOrder(const GIKey& key) const {
    return std::ranges::any_of(m_Wanted, [&](const auto& wanted) {
        // Looks only upwards and only at what is still short: a level 2 item is a step to a wanted
        // level 5 until enough of level 5 are owned.
        return wanted.first.collection == key.collection && wanted.first.id > key.id && Spare(wanted.first) < 0;
    });
}

} // namespace qb

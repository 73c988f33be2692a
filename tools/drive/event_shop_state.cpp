#include "drive/driver.hpp"
#include "liveops/event_shop/event_lots_module.hpp"
#include "liveops/event_shop/special_event_module.hpp"
#include "mechanics/pocket/pocket_controller.hpp"

namespace qb {
namespace {

/// A drawn section's listings on show, in order: id, item, price, currency and what is left; null where the table
/// lost the row.
template <class Module>
Value Listings() {
    const Ref<Module> module = Module::Instance();
    if (!module || !module->HasData() || !module->IsActiveWindowUnit()) return {};
    Value::List lots;
    const auto& kept = module->Data().m_SelectedLots;
    const auto& configs = module->SelectedConfigs();
    for (std::size_t i = 0; i < kept.size() && i < configs.size(); ++i) {
        if (!configs[i]) {
            lots.emplace_back();
            continue;
        }
        const EventLotConfig& lot = configs[i]->value;
        lots.emplace_back(Value::Members{{"id", lot.m_ID},
                                         {"item", lot.m_GameItem->key.ToString()},
                                         {"price", lot.m_Price},
                                         {"currency", EnumName(lot.m_Currency)},
                                         {"left", kept[i].m_RemainderAmount}});
    }
    return lots;
}

/// The event page of the shop: whether it is offered, its sections, the bundle on show and the event pocket.
const StateField kEventShop("eventShop", []() -> Value {
    const Ref<EventShopModulesController> block = EventShopModulesController::Instance();
    if (!block) return {};
    Value special;
    if (const auto offers = ShopSpecialEventController::Instance(); offers && offers->IsActiveWindowUnit()) {
        if (const SpecialEventLotConfig* lot = offers->ShownLot()) special = lot->Key().ToString();
    }
    Ref<PocketHolder> pocket = PocketController::Instance();
    if (!pocket) pocket = PocketMirrorController::Instance();
    return Value::Members{
        {"page", block->IsBlockActive()},
        {"boosters", Listings<ShopBoostersEventController>()},
        {"flash", Listings<ShopFlashEventController>()},
        {"special", special},
        {"pocket", pocket && pocket->HasData() ? Value(pocket->GetQueue(PlayType::events).size()) : Value()},
    };
});

} // namespace
} // namespace qb

/*
 * Gathers the scene's currency controllers once, in Init, and answers lookups from that map;
 * before Init each lookup comes back empty.
 */
#include "economy/currency/currency_resolver.hpp"

#include "engine/scene/world.hpp"
#include "framework/injection/markers.hpp"

namespace qb {

REGISTER(CurrencyResolver, SceneBeanController{}, Implements<ICurrencyResolver>(), InitMethod(&CurrencyResolver::Init));

void CurrencyResolver::Init() {
    for (const auto& controller : World::SceneRoot().GetComponentsInChildren<ICurrencyController>(Search::All)) {
        // Should two controllers share a type, the one found last stays.
        m_CurrencyToControllers[controller->Type()] = controller;
    }
}

Ref<ICurrencyController> CurrencyResolver::Resolve(CurrencyType type) const {
    const auto found = m_CurrencyToControllers.find(type);
    // Searching with `find` leaves the map unchanged for a currency that is not there.
    return found == m_CurrencyToControllers.end() ? nullptr : found->second;
}

Ref<ICurrencyController> CurrencyResolver::InGameCurrency(PurchaseCurrency currency) const {
    switch (currency) {
        case PurchaseCurrency::Free:
        case PurchaseCurrency::Ads:
        case PurchaseCurrency::Soft: return Resolve(CurrencyType::Soft);
        case PurchaseCurrency::Hard: return Resolve(CurrencyType::Hard);
        case PurchaseCurrency::Event: return Resolve(CurrencyType::Event);
        // Real money has no holder in the game, so it leaves the switch for the empty result.
        case PurchaseCurrency::Real: break;
    }
    return nullptr;
}

} // namespace qb

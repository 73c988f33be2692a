/*
 * Decides what follows when a price can't be paid. Coins and crystals look for a matching offer in
 * the scene, event currency shows a warning at the place of the request, and the handler for
 * unexpected cases only logs.
 */
#include "economy/shortage/shortage_handlers.hpp"

#include "content/localization/localization.hpp"
#include "engine/scene/world.hpp"
#include "ui/windows/ui_warning.hpp"

namespace qb {

namespace {

/// The scene's offer for the currency, if it has one.
void Offer(const ShortageInfo& info, CurrencyType currency) {
    // The first offer for the currency takes the request and ends the search; if none matches, the
    // player sees nothing.
    for (const Ref<IShortageOffer>& offer : World::FindAll<IShortageOffer>(Search::All)) {
        if (offer->OfferedCurrency() == currency) return offer->NotEnoughCurrency(info, currency);
    }
}

} // namespace

void SoftShortageHandler::NotEnough(const ShortageInfo& info) { Offer(info, CurrencyType::Soft); }

void HardShortageHandler::NotEnough(const ShortageInfo& info) { Offer(info, CurrencyType::Hard); }

void EventShortageHanlder::NotEnough(const ShortageInfo& info) {
    NotEnoughMessenger::ShowWarning(info, "not_enough_event");
}

void UnexpectedShortageHandler::NotEnough(const ShortageInfo&) {
    Log::Error("The shortage handler wasn't spelled out");
}

// Takes a localization key, not finished text.
void NotEnoughMessenger::ShowWarning(const ShortageInfo& info, std::string_view waringKey) {
    UIWarning::Show(Localize(waringKey), info.PositionCall());
}

} // namespace qb

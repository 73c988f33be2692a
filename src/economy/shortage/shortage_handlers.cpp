#include "economy/shortage/shortage_handlers.hpp"

#include "content/localization/localization.hpp"
#include "ui/windows/ui_warning.hpp"

namespace qb {

namespace {

std::map<CurrencyType, Ref<IShortageOffer>>& Offers() {
    static std::map<CurrencyType, Ref<IShortageOffer>> offers;
    return offers;
}

} // namespace

Ref<IShortageOffer> IShortageOffer::For(CurrencyType currency) {
    const auto found = Offers().find(currency);
    return found == Offers().end() ? nullptr : found->second;
}

void IShortageOffer::OfferFor(CurrencyType currency) { Offers()[currency] = this; }

void SoftShortageHandler::NotEnough(const ShortageInfo& info) {
    if (const auto offer = IShortageOffer::For(CurrencyType::Soft)) offer->NotEnoughCurrency(info, CurrencyType::Soft);
}

void HardShortageHandler::NotEnough(const ShortageInfo& info) {
    if (const auto offer = IShortageOffer::For(CurrencyType::Hard)) offer->NotEnoughCurrency(info, CurrencyType::Hard);
}

void EventShortageHanlder::NotEnough(const ShortageInfo& info) {
    NotEnoughMessenger::ShowWarning(info, "not_enough_event");
}

void UnexpectedShortageHandler::NotEnough(const ShortageInfo&) {
    Log::Error("The shortage handler wasn't spelled out");
}

void NotEnoughMessenger::ShowWarning(const ShortageInfo& info, std::string_view waringKey) {
    UIWarning::Show(Localize(waringKey), info.PositionCall());
}

} // namespace qb

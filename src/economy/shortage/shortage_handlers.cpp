#include "economy/shortage/shortage_handlers.hpp"

#include "content/localization/localization.hpp"
#include "shop/currency_packs/shop_solid_currency_controller.hpp"
#include "ui/windows/ui_warning.hpp"

namespace qb {

void SoftShortageHandler::NotEnough(const ShortageInfo& info) {
    if (const auto packs = ShopSoftController::Instance()) packs->NotEnoughCurrency(info, CurrencyType::Soft);
}

void HardShortageHandler::NotEnough(const ShortageInfo& info) {
    if (const auto packs = ShopHardController::Instance()) packs->NotEnoughCurrency(info, CurrencyType::Hard);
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

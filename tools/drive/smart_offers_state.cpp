// The offers that raise themselves in the state, and `level N`, which takes the player straight to a level.

#include "drive/command.hpp"
#include "drive/driver.hpp"
#include "economy/levels/xp_currency_controller.hpp"
#include "shop/smart/shop_smart_iapps_controller.hpp"
#include "shop/smart/smart_inapps_window.hpp"

namespace qb {
namespace {

Value Keys(const ShopSmartIapps::Boxes& boxes) {
    Value::List keys;
    for (const auto& box : boxes) keys.emplace_back(box->Key().ToString());
    return keys;
}

/// `shown` lists the offers on show at the last look, event offers first; `bought` those ever bought. `button` is the
/// room's offers button while it shows, `window` the offers window while it is open, with its tabs and the chosen
/// offer's prices.
const StateField kSmartOffers("smartOffers", []() -> Value {
    const auto hub = ShopSmartIappsController::Instance();
    if (!hub || !hub->HasData()) return {};
    ShopSmartIapps::Boxes bought;
    std::ranges::copy_if(hub->AllBoxes(), std::back_inserter(bought),
                         [](const auto& box) { return box->smartIappItem->wasBuy; });
    Value button;
    if (const auto& view = hub->Button(); view && view->IsShown() && hub->ButtonOffer()) {
        button = Value::Members{
            {"offer", hub->ButtonOffer()->Key().ToString()}, {"sale", view->SaleText()}, {"timer", view->TimerText()}};
    }
    Value window;
    if (const auto& view = hub->Window(); view && view->IsOpen()) {
        Value::List tabs;
        for (const auto& tab : view->Tabs()) tabs.emplace_back(fmt::format("{}{}", EnumName(tab->Type()), tab->Id()));
        const auto& chosen = view->ChosenTab();
        window = Value::Members{
            {"tabs", std::move(tabs)},
            {"chosen", chosen ? Value(fmt::format("{}{}", EnumName(chosen->Type()), chosen->Id())) : Value()},
            {"price", view->BuyButton()->PriceText()},
            {"oldPrice", view->BuyButton()->OldPriceText()},
            {"sale", view->SaleBadge()->SaleText()},
            {"buyable", view->BuyButton()->IsInteractable()},
        };
    }
    return Value::Members{{"level", hub->Data().level},
                          {"shown", Keys(hub->NeededInapps())},
                          {"bought", Keys(bought)},
                          {"button", std::move(button)},
                          {"window", std::move(window)}};
});

const Command kReachLevel("level", [](Driver&, Arguments& arguments) {
    Require(XpCurrencyController::Instance(), "a scene with levels").TestingIncreaseLevel(arguments.Integer());
});

} // namespace
} // namespace qb

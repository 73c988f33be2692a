#pragma once

#include "economy/shortage/not_enough_currency_controller.hpp"

namespace qb {

/// The shop's packs of one currency. None are on sale yet, so a shortage gets the plain notice.
template <class T>
class ShopCurrencyController : public Controller<T>, public INotEnoughControll {
public:
    void NotEnoughCurrency(const ShortageInfo& info, CurrencyType currencyType) override {
        NotEnoughCurrencyController::Instance()->NotEnoughValue(info, {}, currencyType);
    }
};

class ShopSoftController : public ShopCurrencyController<ShopSoftController> {
    DESCRIBE(ShopSoftController, ())
};

class ShopHardController : public ShopCurrencyController<ShopHardController> {
    DESCRIBE(ShopHardController, ())
};

} // namespace qb

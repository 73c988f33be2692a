#pragma once

#include "economy/currency/currency_controller.hpp"

namespace qb {

/// Finds the holder of a currency: `Inject<ICurrencyResolver>`.
class ICurrencyResolver {
public:
    /// Empty for a currency that the scene does not hold.
    virtual Ref<ICurrencyController> Resolve(CurrencyType type) const = 0;
    /// Empty for real money. Free offers and those paid by an advertisement count as coins.
    virtual Ref<ICurrencyController> InGameCurrency(PurchaseCurrency currency) const = 0;

protected:
    ~ICurrencyResolver() = default;
};

/// Answers with the scene's controller of each currency.
class CurrencyResolver : public Component, public ICurrencyResolver {
public:
    /// Gathers the scene's currency controllers.
    void Init();

    Ref<ICurrencyController> Resolve(CurrencyType type) const override;
    Ref<ICurrencyController> InGameCurrency(PurchaseCurrency currency) const override;

private:
    std::map<CurrencyType, Ref<ICurrencyController>> m_CurrencyToControllers;

    DESCRIBE(CurrencyResolver, ())
};

} // namespace qb

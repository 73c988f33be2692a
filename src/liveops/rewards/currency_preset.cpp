#include "liveops/rewards/currency_preset.hpp"

#include "economy/currency/currency_resolver.hpp"

namespace qb {

CurrencyPreset::CurrencyPreset(const ICurrencyResolver& currencyResolver, CurrencyType currencyType, int delta)
    : m_CurrencyType(currencyType) {
    // A currency that the scene does not hold shows no counter: it runs from nothing to nothing.
    if (auto holder = currencyResolver.Resolve(currencyType)) {
        m_EndCurrencyValue = holder->Value();
        m_StartCurrencyValue = ToInt(static_cast<double>(m_EndCurrencyValue) - delta);
    }
}

} // namespace qb

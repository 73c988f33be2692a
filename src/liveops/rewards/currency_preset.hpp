#pragma once

#include "board/model/currency_type.hpp"

namespace qb {

class ICurrencyResolver;

/// Where a counter runs from and to when a reward that is already in the wallet is shown arriving: from the total
/// before the reward to the total now.
class CurrencyPreset {
public:
    CurrencyPreset() = default;
    /// Reads the currency's present total; `delta` is what the reward added to it.
    CurrencyPreset(const ICurrencyResolver& currencyResolver, CurrencyType currencyType, int delta);

    CurrencyType GetCurrencyType() const { return m_CurrencyType; }
    int GetStartCurrencyValue() const { return m_StartCurrencyValue; }
    int GetEndCurrencyValue() const { return m_EndCurrencyValue; }

private:
    CurrencyType m_CurrencyType{};
    int m_StartCurrencyValue = 0;
    int m_EndCurrencyValue = 0;
};

} // namespace qb

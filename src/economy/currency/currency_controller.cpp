#include "economy/currency/currency_controller.hpp"

namespace qb {

REGISTER(CurrencyData);

} // namespace qb

#include "shop/currency_packs/solid_currency_lot_operator.hpp"

namespace qb {

REGISTER(SolidCurrencyLotOperator);

void SolidCurrencyLotOperator::SetBox(const std::shared_ptr<NodeBox>& box, Callback<> /*onAcquired*/) {
    amountLabel->text = std::to_string(Require(box, "the pack").GetValue());
}

} // namespace qb

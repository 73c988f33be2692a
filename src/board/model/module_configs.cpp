/*
 * Prices skipped time, rounding up: 0.5 crystals over 5 seconds costs 3.
 */
#include "board/model/module_configs.hpp"

namespace qb {

int CalculateLib::SpeedUpPrice(float pricePerSecond, float secondsLeft) {
    const float price = pricePerSecond * secondsLeft;
    return std::max(1, CeilToInt(price));
}

} // namespace qb

#include "board/model/module_configs.hpp"

#include "services/testing/testing_flags.hpp"

namespace qb {

float ModuleConfigs::Chest::TimeToOpen() const {
    constexpr float kFastTime = 10;
    return TestingFlags::GetValue("FastChests") ? kFastTime : timeToOpen;
}

int CalculateLib::SpeedUpPrice(float pricePerSecond, float secondsLeft) {
    const float price = pricePerSecond * secondsLeft;
    return std::max(1, CeilToInt(price));
}

} // namespace qb

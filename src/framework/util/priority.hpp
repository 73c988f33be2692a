#pragma once

/// The order of listeners: the lowest value runs first.
namespace qb::Priority {

inline constexpr int VeryHigh = 0, High = 100, Normal = 200, Low = 300;

} // namespace qb::Priority

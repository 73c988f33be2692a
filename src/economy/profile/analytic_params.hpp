#pragma once

#include <string>

#include "framework/prelude.hpp"

namespace qb {

/// What the profile hands the analytics: named values, in the order in which they were added.
using AnalyticParams = OrderedMap<std::string, Value>;

} // namespace qb

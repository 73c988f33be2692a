#pragma once

#include <cstdint>

namespace qb {

/// How often the calling thread has used `new`, which this program replaces in order to count.
std::uint64_t AllocationCount();

} // namespace qb

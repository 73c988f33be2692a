#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// A holiday's name is also that of its bundle.
enum class Holidays { None = -1, xmas, halloween };
DESCRIBE_ENUM(Holidays, None, xmas, halloween)

} // namespace qb

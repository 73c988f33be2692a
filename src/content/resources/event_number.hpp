#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// The slots that live events run in. A slot's name is also that of its bundle.
enum class EventNumber { event0, event1, event2, event3, event4 };
DESCRIBE_ENUM(EventNumber, event0, event1, event2, event3, event4)

} // namespace qb

#pragma once

#include "content/resources/event_number.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Saved as a number. `available` is never stored: it is what the room scene reports until the event's bundle is open.
enum class EventStatus { inactive, available, inProgress, completed };
DESCRIBE_ENUM(EventStatus, inactive, available, inProgress, completed)

/// Whether there is an event to show, be it still playable or only its results.
constexpr bool HasBegun(EventStatus status) {
    return status == EventStatus::inProgress || status == EventStatus::completed;
}

/// A plain event with its own currency counter and window, or one of the two lengths of battle pass.
enum class EventContentType { Standart, BattlePass, BattlePassShort };
DESCRIBE_ENUM(EventContentType, Standart, BattlePass, BattlePassShort)

} // namespace qb

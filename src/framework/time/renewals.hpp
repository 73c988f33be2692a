#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// Whatever the game grants anew as time passes: a day's listings, a period's offer, the day's gift.
/// Each one is listed here for as long as it lives, so that whatever checks the grants against a moved clock meets
/// every one of them, one added later included.
class IRenewsWithTime {
public:
    /// The period that the player is in, and what they have of it.
    struct Renewal {
        /// When the period began. A period that the player has had is never had again: a clock set back, or one that
        /// reaches for real a period that a clock set ahead gave, finds it with what the player had of it. Nothing is
        /// withheld: once the clock is right again, the next period comes when the clock reaches it.
        DateTime period;
        /// What the player has taken, or may still take, in that period: it changes with the period or the player's
        /// own doing, never with the clock alone.
        Value stock;
        /// Seconds from one period to the next, for a grant whose countdown keeps a schedule: its periods begin whole
        /// periods apart, counted from midnight, however the clock moves.
        std::optional<double> every;
    };

    /// Nothing while there is no record to tell it.
    virtual std::optional<Renewal> CurrentRenewal() const = 0;

    /// Every one that lives now, in the order of their making.
    static const std::vector<const IRenewsWithTime*>& All();

protected:
    /// A record's members but those that say when rather than what (`dates`), and the save's own marks.
    static Value StockOf(const Value& record, std::initializer_list<std::string_view> dates = {});

    IRenewsWithTime();
    IRenewsWithTime(const IRenewsWithTime&);
    IRenewsWithTime& operator=(const IRenewsWithTime&) = default;
    virtual ~IRenewsWithTime();
};

} // namespace qb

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
        /// When the period began. It never goes back: a period that the player has had is never had again, and a
        /// clock set back only delays the next one.
        DateTime period;
        /// What the player has taken, or may still take, in that period: it changes with the period or the player's
        /// own doing, never with the clock alone.
        Value stock;
        /// Seconds from one period to the next, for a grant whose countdown keeps a schedule: while the game is in
        /// front, its periods begin whole periods apart however the clock moves. A period that ran out while the game
        /// was away, or on a new day, begins the schedule anew.
        std::optional<double> every;
    };

    /// Nothing while there is no record to tell it.
    virtual std::optional<Renewal> CurrentRenewal() const = 0;

    /// Every one that lives now, in the order of their making.
    static const std::vector<const IRenewsWithTime*>& All();

protected:
    IRenewsWithTime();
    IRenewsWithTime(const IRenewsWithTime&);
    IRenewsWithTime& operator=(const IRenewsWithTime&) = default;
    virtual ~IRenewsWithTime();
};

} // namespace qb

#pragma once

#include "framework/time/ref_date_time.hpp"

namespace qb {

/// The periods of a grant that the player has had, kept in its record so that no period is had twice and none is
/// withheld. A clock set ahead and then put right finds the periods in between still to come, each when the right
/// clock reaches it, and the periods that the clock ahead gave already had when their time comes for real.
///
/// It keeps spans of period starts, each from its first to its last; the first reaches back without end (whatever
/// came before it was had or let pass). A period one length after the span below it extends that span, as the clock
/// passes from one period to the next; one further on begins a span of its own, so that the periods between stay to
/// come if the clock comes back to them: the game cannot tell a clock set ahead from a player who was away, and
/// withholds nothing from the first. A few gaps are kept; beyond them the lowest is let pass.
struct HadPeriods {
    struct Span {
        DateTime from, to;
        DESCRIBE(Span, (), from, to)
    };

    /// Spans kept at most, which bounds the record whatever the clock does.
    static constexpr std::size_t kMostSpans = 8;

    /// Whether the record has any; one of an older game has none, and only knew its latest period.
    bool Known() const { return !spans.empty(); }
    bool Had(DateTime start) const;
    /// For a record that knew only `latest`, the start of the last period that it had: every period up to that one
    /// counts as had. A record that knows its periods is left as it is.
    void KnowUpTo(DateTime latest);
    /// The latest start had at `date` or before it, where the player stands among the periods; the default date while
    /// none is known.
    DateTime LatestHad(DateTime date) const;
    /// Counts the period that begins at `start` and lasts `length` as had, and tells whether it was still to come.
    /// With `latest`, the record is first made to know it (`KnowUpTo`); a record that knows nothing at all counts the
    /// periods before `start` as let pass.
    bool Enter(DateTime start, TimeSpan length, DateTime latest = {});
    /// For a grant that renews with the day: today becomes `day`, the record's day, and the answer is whether the
    /// player is still to have it. A record that knew only its day counts every day up to it as had.
    bool EnterToday(RefDateTime& day);
    /// The start of the first period that is still to come among those `length` apart from `start` on.
    DateTime FirstToCome(DateTime start, TimeSpan length) const;

    /// By their starts, apart from one another.
    std::vector<Span> spans;

    DESCRIBE(HadPeriods, (), spans)
};

} // namespace qb

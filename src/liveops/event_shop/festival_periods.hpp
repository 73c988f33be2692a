#pragma once

#include "framework/time/had_periods.hpp"
#include "framework/time/ref_timer.hpp"

/// The periods of a festival shop's stock, counted whole from the start of the festival's phase. The period that holds
/// a moment is entered among the periods had, so that a moved clock gives none twice and withholds none: a clock set
/// back finds the stock as the player left it, and the next period comes when the right clock reaches it.
namespace qb::FestivalPeriods {

/// Moves `timer` to the period of `length` seconds from `origin` that holds `at` (the first, before the origin), and
/// tells whether that period is still to come and so brings a new stock. A timer that the record held before it knew
/// its periods counts every period up to its own as had.
bool Enter(HadPeriods& had, std::shared_ptr<RefTimer>& timer, DateTime origin, float length, DateTime at);

/// For a stock whose periods begin where the player is (at the end of the one before, or on a new day), not on a
/// schedule: a period had that holds `at` is taken up again with what is left of its stock, and the answer is false;
/// so is the stretch up to a period that a clock set ahead began within a length after `at`. Else a period of
/// `length` seconds begins at `at`, still to come.
bool EnterFrom(HadPeriods& had, std::shared_ptr<RefTimer>& timer, DateTime at, float length);
/// A period that begins at `start` by the player's own doing, or on a new day: it counts as had from now on.
void Begin(HadPeriods& had, std::shared_ptr<RefTimer>& timer, DateTime start, float length);

/// The moment whose period follows a countdown that ran out: its end, when frames brought it a little early.
DateTime AtCountdownEnd(const RefTimer& timer);

} // namespace qb::FestivalPeriods

#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// Whatever the player takes part in between a start and an end: a festival with its prize track, a holiday with its
/// orders and milestones. Each one is listed here for as long as it lives, so that whatever checks the runs against a
/// moved clock meets every one of them, one added later included.
class IRunsInTime {
public:
    /// The run that the record holds, and what the player has of it.
    struct Run {
        /// Which run it is, the same in every game that holds it: the holiday or festival and the start of its run.
        std::string name;
        DateTime start;
        DateTime end;
        /// Whether the run still counts as under way: its end not yet met and seen to.
        bool running = false;
        /// What the player has gained in the run (tokens, levels, orders, milestones, purchases): it changes with the
        /// player's own doing, never with the clock alone.
        Value progress;
    };

    /// Nothing while there is no record to tell it, or no run in it.
    virtual std::optional<Run> CurrentRun() const = 0;

    /// Every one that lives now, in the order of their making.
    static const std::vector<const IRunsInTime*>& All();

protected:
    IRunsInTime();
    IRunsInTime(const IRunsInTime&);
    IRunsInTime& operator=(const IRunsInTime&) = default;
    virtual ~IRunsInTime();
};

} // namespace qb

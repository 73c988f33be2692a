#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// The members of the player's record by which someone recognises a save as theirs.
struct SavedProgress {
    int level = 0, gems = 0, coins = 0, lastRoom = 0, inventorySlots = 0, eventRuns = 0;
    bool m_PayingPerson = false;

    DESCRIBE(SavedProgress, (), level, gems, coins, lastRoom, inventorySlots, eventRuns, m_PayingPerson)
};

} // namespace qb

#pragma once

#include "drive/driver.hpp"

namespace qb {

/// Makes the player one who has been through every lesson: at once in a game that has not played a frame yet, and at
/// each start from then on.
void FinishEveryLesson(Driver& game);

} // namespace qb

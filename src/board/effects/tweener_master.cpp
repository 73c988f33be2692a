/*
 * Registers TweenerMaster with the framework for startup phase PhaseC2.
 */
#include "board/effects/tweener_master.hpp"

namespace qb {

REGISTER(TweenerMaster, Stage{PhaseC2, 340});

} // namespace qb

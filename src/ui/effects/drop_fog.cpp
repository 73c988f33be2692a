/*
 * Lends out pooled puffs of dust, each timing its own return.
 */
#include "ui/effects/drop_fog.hpp"

namespace qb {

REGISTER(DropFog);
REGISTER(DropFogCreator);

Routine DropFog::Live() {
    co_await Seconds{lifeTime};
    ReturnInPool();
}

} // namespace qb

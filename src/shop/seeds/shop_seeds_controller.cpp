/*
 * Registers the seeds controller in two stages, with 255 and 125.
 */
#include "shop/seeds/shop_seeds_controller.hpp"

namespace qb {

REGISTER(ShopSeedsController, Stage{PhaseM2, 255}, Stage{PhaseC2, 125});

} // namespace qb

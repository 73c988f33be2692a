/*
 * Registers the soft and hard currency controllers with their start stages, both as scene beans.
 */
#include "shop/currency_packs/shop_currency_controllers.hpp"

#include "framework/injection/markers.hpp"

namespace qb {

REGISTER(ShopSoftController, Stage{PhaseM2, 260}, Stage{PhaseC2, 530}, SceneBeanController{});
REGISTER(ShopHardController, Stage{PhaseM2, 390}, Stage{PhaseC2, 200}, SceneBeanController{});

} // namespace qb

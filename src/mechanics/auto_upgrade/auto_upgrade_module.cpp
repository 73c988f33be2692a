/*
 * Registers the record and gives a copy its own timer, so that the two countdowns stay separate.
 */
#include "mechanics/auto_upgrade/auto_upgrade_module.hpp"

namespace qb {

REGISTER(ModuleDatas::AutoUpgrade);

namespace ModuleDatas {

std::shared_ptr<Base> AutoUpgrade::Copy() const {
    const auto copy = Twin();
    copy->upgradeTimer = CopyOf(upgradeTimer);
    return copy;
}

} // namespace ModuleDatas
} // namespace qb

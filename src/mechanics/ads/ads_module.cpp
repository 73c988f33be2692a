#include "mechanics/ads/ads_module.hpp"

namespace qb {

REGISTER(ModuleDatas::Ads);

} // namespace qb

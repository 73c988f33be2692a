/*
 * Registers the section's record type, whose fields the header describes.
 */
#include "shop/lots/stocked_listing.hpp"

namespace qb {

REGISTER(StockedListing::ModuleData);

} // namespace qb

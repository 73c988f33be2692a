#include "shop/lots/pooled_stock.hpp"

namespace qb {

REGISTER(PooledStock::ModuleData);

} // namespace qb

#include "board/input/button_clickable.hpp"

namespace qb {

REGISTER(IButtonClickable);

} // namespace qb

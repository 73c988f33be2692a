#pragma once

#include "board/model/currency_type.hpp"
#include "engine/core/unicode.hpp"
#include "engine/render/sprite.hpp"
#include "framework/prelude.hpp"

namespace qb::CurrencyIconsProvider {

/// Null for a currency without a packaged picture.
inline std::shared_ptr<Sprite> GetIcon(CurrencyType type) {
    return Resources().Load<Sprite>("Images/Currency/" + ToUpper(EnumName(type)));
}

} // namespace qb::CurrencyIconsProvider

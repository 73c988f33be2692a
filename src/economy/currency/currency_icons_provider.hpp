#pragma once

#include "board/model/currency_type.hpp"
#include "engine/core/unicode.hpp"
#include "engine/render/sprite.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Finds a currency's picture.
class ICurrencyIconsProvider {
public:
    virtual ~ICurrencyIconsProvider() = default;
    /// Null for a currency without one.
    virtual std::shared_ptr<Sprite> GetIcon(CurrencyType type) const = 0;
};

/// The packaged pictures "Images/Currency/SOFT" and so on.
class CurrencyIconsProvider : public ICurrencyIconsProvider {
public:
    std::shared_ptr<Sprite> GetIcon(CurrencyType type) const override {
        return Resources().Load<Sprite>("Images/Currency/" + ToUpper(EnumName(type)));
    }
};

} // namespace qb

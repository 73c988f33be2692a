/*
 * Defines what a collectable item gives, either an amount of currency or a speed-up, and the
 * module's saved counterpart. Callers ask for one kind through the TryGet methods and test for
 * null.
 */
#pragma once

#include "board/model/module_configs.hpp"
#include "board/model/module_datas.hpp"

namespace qb {

namespace ModuleConfigs {

struct Collect : Of<GIModuleType::Collect> {
    struct CurrencyParams {
        CurrencyType currency = CurrencyType::Soft;
        int amount = 0;
    };
    struct SpeedUpParams {
        float value = 0;
    };

    // The alternative held here is the only record of the kind; Type() is derived from it, so the
    // two cannot disagree.
    std::variant<CurrencyParams, SpeedUpParams> parametres = CurrencyParams{CurrencyType::Soft, 0};

    CollectableType Type() const {
        return TryGetCurrencyParams() ? CollectableType::Currency : CollectableType::SpeedUp;
    }
    // Null when the item gives the other kind.
    const CurrencyParams* TryGetCurrencyParams() const { return std::get_if<CurrencyParams>(&parametres); }
    const SpeedUpParams* TryGetTimeBoostParams() const { return std::get_if<SpeedUpParams>(&parametres); }
};

} // namespace ModuleConfigs

namespace ModuleDatas {

// Adds no fields to Base, because what the item gives is read from its config.
struct Collect : Of<Collect, GIModuleType::Collect> {
    DESCRIBE(Collect, (Base))
};

} // namespace ModuleDatas
} // namespace qb

/*
 * Answers questions about item types: the price in a given currency, and look-ups by name or key.
 * The look-ups by name throw when nothing is found, while a look-up by key gives null.
 */
#include "board/model/gi_config.hpp"

namespace qb {

int ValueGIConfig::GetPriceByType(PurchaseCurrency currency) const {
    switch (currency) {
        case PurchaseCurrency::Soft: return soft;
        case PurchaseCurrency::Hard: return hard;
        case PurchaseCurrency::Ads: return advertisement;
        // The 0 returned here is also what a type without a price gives.
        default: Log::Error("{} - Не верный тип валюты (такое не поддерживается)", EnumName(currency)); return 0;
    }
}

const GICollection& GIBigConfig::GetCollection(const std::string& collection) const {
    return Require(allConfigs.Find(collection), fmt::format("the chain \"{}\"", collection));
}

const std::vector<std::string>& GIBigConfig::GetCollectionsByGroup(const std::string& group) const {
    return Require(groupItems.Find(group), fmt::format("the group of chains \"{}\"", group));
}

GIConfigPtr GIBigConfig::GetConfig(const GIKey& key) const {
    const GICollection* chain = allConfigs.Find(key.collection);
    // Levels start at 1 and indexes at 0: in a chain of 8, level 8 is at index 7, while 0 and 9
    // give null.
    return chain && key.id >= 1 && key.id <= std::ssize(*chain) ? (*chain)[key.id - 1] : nullptr;
}

} // namespace qb

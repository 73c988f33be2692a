#pragma once

#include "board/model/module_configs.hpp"

namespace qb {

/// What an item is worth in coins, in crystals and in advertisements.
struct ValueGIConfig {
    int soft = 0;
    int hard = 0;
    int advertisement = 0;

    int GetPriceByType(PurchaseCurrency currency) const;
};

/// A type of item: one row of the items sheet.
struct GIConfig : ModuleList<const ModuleConfigs::Base> {
    GIKey key;
    /// The designers' name for it. The player sees GameItemName().
    std::string gameItemName;
    std::string gameItemDescription;
    /// Selling it asks for confirmation.
    bool isImportant = false;
    /// Daily quests may ask for it.
    bool isSimple = false;
    std::string group;
    ValueGIConfig valueGIConfig;

    int Level() const { return key.id; }
    std::string GameItemName() const { return key.LocalizedName(); }
};

using GIConfigPtr = std::shared_ptr<const GIConfig>;
/// The types of one chain: level n is at index n - 1.
using GICollection = std::vector<GIConfigPtr>;

/// Every type of item.
struct GIBigConfig {
    OrderedMap<std::string, GICollection> allConfigs;
    /// The names of the chains in each group.
    OrderedMap<std::string, std::vector<std::string>> groupItems;

    // An unknown name throws.
    const GICollection& GetCollection(const std::string& collection) const;
    const std::vector<std::string>& GetCollectionsByGroup(const std::string& group) const;

    /// Null for an unknown chain, and for a level that the chain does not have.
    GIConfigPtr GetConfig(const GIKey& key) const;
};

} // namespace qb

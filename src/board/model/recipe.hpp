#pragma once

#include <vector>

#include "board/model/gi_key.hpp"

namespace qb {

/// How hard a building's recipe is.
enum class TypeRecipe { None, Soft, Medium, Hard };
DESCRIBE_ENUM(TypeRecipe, None, Soft, Medium, Hard)

/// An ingredient, and how many of it are still wanted.
struct ItemRecipeData {
    GIKey key;
    int amount = 0;

    DESCRIBE(ItemRecipeData, (), key, amount)
};

/// A recipe with its ingredients in sheet order. A building works on its own copy, counting the amounts down.
struct InfoDataRecipe {
    std::vector<ItemRecipeData> itemsRecipe;
    TypeRecipe typeRecipe = TypeRecipe::None;
    std::string idRecipe;

    /// The keys of the ingredients that are still wanted.
    std::vector<GIKey> GetNeededItemsRecipe() const {
        std::vector<GIKey> keys;
        for (const ItemRecipeData& item : itemsRecipe) {
            if (item.amount > 0) keys.push_back(item.key);
        }
        return keys;
    }

    DESCRIBE(InfoDataRecipe, (), itemsRecipe, typeRecipe, idRecipe)
};

/// A building's progress: the recipes that it has finished, and the one that it is being fed.
struct DataRecipe {
    std::vector<std::string> usedIDRecipe;
    InfoDataRecipe currentRecipe;

    DESCRIBE(DataRecipe, (), usedIDRecipe, currentRecipe)
};

} // namespace qb

#pragma once

#include "board/model/recipe.hpp"

namespace qb {

/// The ids of the recipes that each type of building may draw.
struct TakeOverIDConfig {
    std::map<GIKey, std::vector<std::string>> idDictionary;

    static TakeOverIDConfig ParceCSVID(std::string_view csv);
};

/// Every recipe with its full amounts, and who may draw it.
struct TakeOverRecipeConfig {
    std::map<std::string, InfoDataRecipe> itemConfig;
    TakeOverIDConfig takeOverIDConfig;

    /// A row is one ingredient. A recipe whose rows have no type, or differ in it, is logged and left out.
    static TakeOverRecipeConfig ParseCSVRecipe(std::string_view csv, TakeOverIDConfig ids);
    /// With the sheet of ids, which it throws without; null without the recipes.
    static std::shared_ptr<TakeOverRecipeConfig> GetTakeOverConfig();

    std::optional<InfoDataRecipe> GetCurrentRecipe(const std::string& id) const;
    /// In the order of the id sheet.
    std::vector<InfoDataRecipe> GetRecipesByKey(const GIKey& building) const;
    std::vector<InfoDataRecipe> GetRecipesByKeyAndType(const GIKey& building, TypeRecipe type) const;
    /// Nothing once the building has used all of this type.
    std::optional<InfoDataRecipe> GetRandomRecipe(const GIKey& building, TypeRecipe type,
                                                  const std::vector<std::string>& usedIds = {}) const;
};

} // namespace qb

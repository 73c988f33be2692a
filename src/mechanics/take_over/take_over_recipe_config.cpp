#include "mechanics/take_over/take_over_recipe_config.hpp"

#include <set>

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/csv/enum_cell.hpp"
#include "content/resources/balance_master.hpp"
#include "framework/util/collection_ex.hpp"

namespace qb {
namespace {

/// So many empty rows, together or apart, mean that a sheet has ended.
constexpr int kEmptyRowsAtEnd = 12;

/// The rows that have something in this column.
std::vector<TableRow> FilledRows(std::string_view csv, std::string_view column) {
    std::vector<TableRow> rows;
    int emptyRows = 0;
    for (const TableRow& row : CSVMaster::ParseCSV(csv, TableLayout::WithColumnGroups()).Rows()) {
        if (!row.GetValue<std::string>("General", column).empty()) {
            rows.push_back(row);
        } else if (++emptyRows == kEmptyRowsAtEnd) {
            break;
        }
    }
    return rows;
}

GIKey KeyIn(const TableRow& row, std::string_view column) {
    return TableRowExtentions::ParseGIData(row, "General", column)->key;
}

bool TryAddIngredient(InfoDataRecipe& recipe, const TableRow& row) {
    const auto type = ParseValue::NameOrNumber<TypeRecipe>(row.GetValue("General", "Type"));
    if (!type) {
        Log::Error("Тип не найден тип в строке {}", recipe.idRecipe);
        return false;
    }
    if (!recipe.itemsRecipe.empty() && type != recipe.typeRecipe) {
        Log::Error("Hе совпадение типов рецептов  в строке {}", recipe.idRecipe);
        return false;
    }
    recipe.typeRecipe = *type;
    recipe.itemsRecipe.push_back({KeyIn(row, "KeyItem"), row.Number<int>("Amount", Ranges::kAtLeast0, 0)});
    return true;
}

} // namespace

TakeOverIDConfig TakeOverIDConfig::ParceCSVID(std::string_view csv) {
    TakeOverIDConfig config;
    for (const TableRow& row : FilledRows(csv, "IDItem")) {
        config.idDictionary[KeyIn(row, "IDItem")].push_back(row.GetValue<std::string>("General", "IDRecipe"));
    }
    return config;
}

TakeOverRecipeConfig TakeOverRecipeConfig::ParseCSVRecipe(std::string_view csv, TakeOverIDConfig ids) {
    TakeOverRecipeConfig config{.takeOverIDConfig = std::move(ids)};
    std::set<std::string> broken;
    for (const TableRow& row : FilledRows(csv, "IDRecipe")) {
        const auto id = row.GetValue<std::string>("General", "IDRecipe");
        if (broken.contains(id)) continue;
        InfoDataRecipe& recipe = config.itemConfig[id];
        recipe.idRecipe = id;
        if (TryAddIngredient(recipe, row)) continue;
        config.itemConfig.erase(id);
        broken.insert(id);
    }
    return config;
}

std::optional<InfoDataRecipe> TakeOverRecipeConfig::GetCurrentRecipe(const std::string& id) const {
    const auto found = itemConfig.find(id);
    return found == itemConfig.end() ? std::nullopt : std::optional(found->second);
}

std::vector<InfoDataRecipe> TakeOverRecipeConfig::GetRecipesByKey(const GIKey& building) const {
    const auto ids = takeOverIDConfig.idDictionary.find(building);
    if (ids == takeOverIDConfig.idDictionary.end()) return {};
    std::vector<InfoDataRecipe> recipes;
    for (const std::string& id : ids->second) {
        if (const auto recipe = GetCurrentRecipe(id)) recipes.push_back(*recipe);
    }
    return recipes;
}

std::vector<InfoDataRecipe> TakeOverRecipeConfig::GetRecipesByKeyAndType(const GIKey& building, TypeRecipe type) const {
    std::vector<InfoDataRecipe> recipes = GetRecipesByKey(building);
    std::erase_if(recipes, [type](const InfoDataRecipe& recipe) { return recipe.typeRecipe != type; });
    return recipes;
}

std::optional<InfoDataRecipe> TakeOverRecipeConfig::GetRandomRecipe(const GIKey& building, TypeRecipe type,
                                                                    const std::vector<std::string>& usedIds) const {
    std::vector<InfoDataRecipe> candidates = GetRecipesByKeyAndType(building, type);
    for (const std::string& id : usedIds) {
        const auto used = std::ranges::find(candidates, id, &InfoDataRecipe::idRecipe);
        if (used == candidates.end()) {
            Log::Info("Не найден по ID рецепт (возможно поменялся тип рецепта)");
        } else {
            candidates.erase(used);
        }
    }
    if (!candidates.empty()) return IListExtensions::GetRandom(candidates);
    Log::Info("Закончились рецепты в этой категории {}, Переход в следующую", EnumName(type));
    return std::nullopt;
}

namespace {

const Sheet<TakeOverIDConfig> kRecipeIdsSheet("TakeOverID", OnItsOwn(TakeOverIDConfig::ParceCSVID));
const Sheet<TakeOverRecipeConfig> kRecipesSheet("TakeOverRecipe", [](std::string_view text, const SheetOf& sheetOf) {
    return TakeOverRecipeConfig::ParseCSVRecipe(text, TakeOverIDConfig::ParceCSVID(sheetOf("TakeOverID")));
});

} // namespace

std::shared_ptr<TakeOverRecipeConfig> TakeOverRecipeConfig::GetTakeOverConfig() {
    return BalanceMaster::Read(kRecipesSheet);
}

} // namespace qb

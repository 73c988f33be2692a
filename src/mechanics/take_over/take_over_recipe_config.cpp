/*
 * Turns two balance sheets into a lookup from a building to the recipes it may draw. The sheet of
 * ids gives each building its recipe ids; the recipe sheet gives ingredients, one to a row, which
 * are gathered by recipe id. Lookups go from the building to its ids, from there to the recipes,
 * and then narrow these by type and by what has been used. They return copies, so changing a
 * result leaves the config as it is.
 */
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
    // A filled row does not reset the count, so gaps add up: after five empty rows near the top,
    // seven more end the reading.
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
    // There is a type to compare with only from the second ingredient on; before that typeRecipe
    // holds just its initial value.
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
    FirstRows pairs;
    for (const TableRow& row : FilledRows(csv, "IDItem")) {
        const GIKey building = KeyIn(row, "IDItem");
        auto recipe = row.GetValue<std::string>("General", "IDRecipe");
        // A building names each of its recipes once: a second row would draw it twice as often.
        if (pairs.Take(row, fmt::format("{} {}", building, recipe))) {
            config.idDictionary[building].push_back(std::move(recipe));
        }
    }
    return config;
}

TakeOverRecipeConfig TakeOverRecipeConfig::ParseCSVRecipe(std::string_view csv, TakeOverIDConfig ids) {
    TakeOverRecipeConfig config{.takeOverIDConfig = std::move(ids)};
    std::set<std::string> broken;
    for (const TableRow& row : FilledRows(csv, "IDRecipe")) {
        const auto id = row.GetValue<std::string>("General", "IDRecipe");
        // A failed recipe must stay out. Without this test its next good row would bring it back
        // through operator[] with only part of its ingredients. If the second of three rows has no
        // type, the first is erased with the recipe and the third is skipped here.
        if (broken.contains(id)) continue;
        InfoDataRecipe& recipe = config.itemConfig[id];
        recipe.idRecipe = id;
        if (TryAddIngredient(recipe, row)) continue;
        // The reference recipe dangles from here on; id is a string of its own and can still be
        // used.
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
        // An id that the recipe sheet lacks, or whose recipe was left out as broken, is passed
        // over without a log.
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
    // Each used id takes out one candidate. With a, b and c of this type, and a and x used, a is
    // erased, x is only logged, and the draw is between b and c.
    for (const std::string& id : usedIds) {
        const auto used = std::ranges::find(candidates, id, &InfoDataRecipe::idRecipe);
        if (used == candidates.end()) {
            Log::Info("Не найден по ID рецепт (возможно поменялся тип рецепта)");
        } else {
            candidates.erase(used);
        }
    }
    // GetRandom is reached only with something to draw from. Otherwise the caller gets nothing,
    // and trying another type is left to it.
    if (!candidates.empty()) return IListExtensions::GetRandom(candidates);
    Log::Info("Закончились рецепты в этой категории {}, Переход в следующую", EnumName(type));
    return std::nullopt;
}

namespace {

const Sheet<TakeOverIDConfig> kRecipeIdsSheet("TakeOverID", OnItsOwn(TakeOverIDConfig::ParceCSVID));
// A recipe is its rows, one for each ingredient, and it may ask for one item in two of them.
const Sheet<TakeOverRecipeConfig> kRecipesSheet(
    "TakeOverRecipe",
    [](std::string_view text, const SheetOf& sheetOf) {
        // The ids are parsed inside a lambda so that the scope for notes ends with them, before
        // the recipes are parsed.
        auto ids = [&] {
            const SheetNotes::Scope notes(fmt::format("{}TakeOverID", SheetReaders::kPrefix));
            return TakeOverIDConfig::ParceCSVID(sheetOf("TakeOverID"));
        }();
        return TakeOverRecipeConfig::ParseCSVRecipe(text, std::move(ids));
    },
    SheetRows::MayRepeat);

} // namespace

std::shared_ptr<TakeOverRecipeConfig> TakeOverRecipeConfig::GetTakeOverConfig() {
    return BalanceMaster::Read(kRecipesSheet);
}

} // namespace qb

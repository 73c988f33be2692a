/*
 * Runs a building's recipe from the first draw, through feeding, to the next draw. The recipe sits
 * in the item's data with the amounts still wanted, and TryFeed counts these down; progress is
 * worked out by comparing them with the sheet. When the charges are spent, ValidateTakeOver
 * replaces the recipe, and OnBlockInteractionChange tells listeners that the needs have changed.
 */
#include "mechanics/take_over/take_over_box.hpp"

#include "board/field/game_item.hpp"
#include "board/marks/tile_frame.hpp"

namespace qb::GIBox {

void TakeOver::AtAttach() {
    // A building that already has a recipe keeps it, with what has been fed so far.
    if (Recipe().itemsRecipe.empty()) Recipe() = DrawAfresh(TypeRecipe::Soft);
}

bool TakeOver::TryFeed(const GIKey& ingredient) {
    for (ItemRecipeData& wanted : Recipe().itemsRecipe) {
        // A filled entry stays in the list at 0, so that Ingredients can still show it as done. It
        // must be passed over here, or the amount would go negative.
        if (wanted.key != ingredient || wanted.amount <= 0) continue;
        --wanted.amount;
        OnBlockInteractionChange();
        return true;
    }
    return false;
}

std::vector<IRecipeHolder::Ingredient> TakeOver::Ingredients() const {
    // The sheet may have changed since the recipe was drawn; what the building still wants holds.
    const InfoDataRecipe full = m_Recipes->GetCurrentRecipe(Recipe().idRecipe).value_or(Recipe());
    std::vector<Ingredient> ingredients;
    for (const auto& [key, left] : Recipe().itemsRecipe) {
        const auto listed = std::ranges::find(full.itemsRecipe, key, &ItemRecipeData::key);
        // If the sheet asks for 3 and 1 is left, 2 are done. If the sheet has since dropped to 2
        // while 3 are left, needed stays 3 and done is 0, never negative.
        const int needed = listed == full.itemsRecipe.end() ? left : std::max(listed->amount, left);
        ingredients.push_back({.key = key, .done = needed - left, .needed = needed});
    }
    return ingredients;
}

int TakeOver::GetCountItemsIn() const {
    if (!m_Recipes->GetCurrentRecipe(Recipe().idRecipe)) {
        Log::Error("Can't find TakeOver Recipe by id [{}] in TakeOverManager.GetCountItemsin", Recipe().idRecipe);
    }
    int count = 0;
    for (const Ingredient& ingredient : Ingredients()) count += ingredient.done;
    return count;
}

void TakeOver::CopyFrom(const TakeOver& other) {
    Data().recipeInfo = other.Data().recipeInfo;
    OnBlockInteractionChange();
}

void TakeOver::ValidateTakeOver(int chargesLeft) {
    if (chargesLeft > 0) return;
    ChangeRecipe();
    OnBlockInteractionChange();
}

void TakeOver::ChangeRecipe() {
    std::vector<std::string>& used = Data().recipeInfo.usedIDRecipe;
    // The finished recipe joins the used ones before the draw, which is given that list.
    used.push_back(Recipe().idRecipe);
    const TypeRecipe type = Recipe().typeRecipe;
    auto next = m_Recipes->GetRandomRecipe(Parent()->Key(), type, used);
    if (!next && type != TypeRecipe::Hard) {
        // Relies on the enum's values following one another in order of difficulty.
        next = m_Recipes->GetRandomRecipe(Parent()->Key(), static_cast<TypeRecipe>(static_cast<int>(type) + 1), used);
    }
    // With nothing left to draw, the history is emptied and the same type starts over, so the
    // recipe just finished may come again.
    if (!next) used.clear();
    Recipe() = next ? *next : DrawAfresh(type);
}

InfoDataRecipe TakeOver::DrawAfresh(TypeRecipe type) const {
    const auto recipe = m_Recipes->GetRandomRecipe(Parent()->Key(), type);
    if (!recipe) Log::Error("{} has no {} recipe", Parent()->Key(), EnumName(type));
    return recipe.value_or(InfoDataRecipe{});
}

ModuleFilter TakeOver::InteractionsFilter() const {
    return Data().CanSpawn() ? ModuleFilter{FilterType::Black, {GIModuleType::Merge}}
                             : ModuleFilter{FilterType::White, {GIModuleType::Sell, GIModuleType::Merge}};
}

void TakeOver::SetNeedActivateFrame(bool isNeeded) {
    // Acts only on a change, since the controller repeats this call at every refresh of the marks.
    if (std::exchange(m_NeedActivateFrame, isNeeded) == isNeeded) return;
    if (isNeeded) {
        RuleGameItemFrame::ActivateFrame(Parent());
    } else {
        RuleGameItemFrame::DeactivateFrame(Parent());
    }
}

} // namespace qb::GIBox

#pragma once

#include "board/field/gi_box.hpp"
#include "mechanics/producers/recipe_holder.hpp"
#include "mechanics/special_tiles/special_tile_logic.hpp"
#include "mechanics/take_over/take_over_module.hpp"
#include "mechanics/take_over/take_over_recipe_config.hpp"

namespace qb::GIBox {

/// A building: a producer that works only once it has been fed its recipe, and draws the next when its charges are
/// spent. It goes through the soft recipes, then the medium ones, and then repeats the hard ones.
class TakeOver : public Casted<ModuleDatas::TakeOver, ModuleConfigs::TakeOver>,
                 public IBlockModulesInteraction,
                 public IHaveSpecialTileLogic,
                 public IHaveFrame,
                 public IRecipeHolder {
public:
    TakeOver(std::shared_ptr<ModuleDatas::TakeOver> data, std::shared_ptr<const ModuleConfigs::TakeOver> config,
             std::shared_ptr<const TakeOverRecipeConfig> recipes)
        : Casted(std::move(data), std::move(config)), m_Recipes(std::move(recipes)) {}

    // The recipe. Every change to it raises OnBlockInteractionChange.
    std::vector<GIKey> NeededItems() const { return Recipe().GetNeededItemsRecipe(); }
    /// False when no more of these are wanted.
    bool TryFeed(const GIKey& ingredient);
    /// How many ingredients it has received.
    int GetCountItemsIn() const;
    /// Goes on with another building's recipe and history.
    void CopyFrom(const TakeOver& other);
    std::vector<Ingredient> Ingredients() const override;
    void ValidateTakeOver(int chargesLeft) override;

    /// While it waits for ingredients it merges but does not produce; afterwards the other way round.
    ModuleFilter InteractionsFilter() const override;
    bool AbleToBeingHere(SpecialTileLogic logic) override { return logic != SpecialTileLogic::Freezer; }

    // The frame, which is lit while something that it wants is on the board.
    void SetNeedActivateFrame(bool isNeeded);
    bool NeedActiveFrame() const override { return m_NeedActivateFrame; }
    TypeTask GetType() const override { return Config().type; }

private:
    void AtAttach() override;
    InfoDataRecipe& Recipe() const { return Data().recipeInfo.currentRecipe; }
    void ChangeRecipe();
    InfoDataRecipe DrawAfresh(TypeRecipe type) const;

    std::shared_ptr<const TakeOverRecipeConfig> m_Recipes;
    bool m_NeedActivateFrame = false;
};

} // namespace qb::GIBox

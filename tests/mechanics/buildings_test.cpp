/*
 * Tests buildings that must be fed the ingredients of a recipe before they produce, and the parser
 * of the recipe sheet. The fixture swaps in small balance sheets before a board is opened, so the
 * recipes and their difficulty are known. Tests then drag ingredients onto a building and watch
 * its recipe, its marks on other items and its output.
 */
#include "mechanics/click_spawn/click_spawn_box.hpp"
#include "mechanics/mechanics_test.hpp"
#include "mechanics/take_over/take_over_box.hpp"

namespace qb {
namespace {

const std::string kRecipeHeader = "General,,,\nIDRecipe,Type,KeyItem,Amount\n";

class BuildingsTest : public MechanicsTest {
protected:
    BuildingsTest() {
        // Rows with the same ID form one recipe: S wants two Tea1 and one Tools1. Stall1 can draw
        // S, M, H1 or H2, while Stall2 has just Other, which shows whether a merged building drew
        // anew.
        content.Replace("balance", "QB Balance - TakeOverRecipe",
                        kRecipeHeader +
                            "S,Soft,Tea1,2\nS,Soft,Tools1,1\nM,2,Tea2,1\nH1,Hard,Tea3,1\nH2,Hard,Tea4,1\n"
                            "Other,Soft,Tea5,1\n");
        content.Replace("balance", "QB Balance - TakeOverID",
                        "General,\nIDItem,IDRecipe\nStall1,S\nStall1,M\nStall1,H1\nStall1,H2\nStall2,Other\n");
    }

    static std::shared_ptr<GIBox::TakeOver> Stall(Point cell = {0, 0}) { return BoxAt<GIBox::TakeOver>(cell); }
    static std::string RecipeAt(Point cell = {0, 0}) { return Stall(cell)->Data().recipeInfo.currentRecipe.idRecipe; }
    // Cell (9, 5) must be free, since the ingredient is put there before it is dragged.
    void Feed(const std::string& ingredient, Point building = {0, 0}) {
        Put(ingredient, {9, 5});
        DragCell({9, 5}, building);
    }
};

TEST_F(BuildingsTest, ItProducesOnlyOnceFedAndMarksWhatItStillWants) {
    OpenBoard({"Stall1,,,Tools1,Tools1{#Locked},Tea2"});
    EXPECT_TRUE(ItemAt({0, 0})->HasFrame());
    EXPECT_TRUE(ItemAt({3, 0})->HasTaskMarkByType(TypeTask::Blue));
    EXPECT_FALSE(ItemAt({4, 0})->HasTaskMarkByType(TypeTask::Blue));
    Feed("Tools1");
    Feed("Tea1");
    // One Tea1 is still wanted, but none is on the board.
    EXPECT_FALSE(ItemAt({0, 0})->HasFrame());

    ReopenBoard();
    Use({0, 0});
    EXPECT_EQ(ItemsCount(), 4);
    Feed("Tea1");
    // Spending the last charge makes the building draw its next recipe, M, which wants the Tea2 at
    // (5, 0).
    BoxAt<GIBox::ClickSpawn>({0, 0})->Data().contains = 1;
    Use({0, 0});
    EXPECT_EQ(ItemsCount(), 5);
    EXPECT_EQ(RecipeAt(), "M");
    EXPECT_TRUE(ItemAt({5, 0})->HasTaskMarkByType(TypeTask::Blue));
}

TEST_F(BuildingsTest, ThePanelCountsEachIngredient) {
    OpenBoard({"Stall1"});
    Feed("Tea1");
    Select({0, 0});
    EXPECT_TRUE(Shows("1/2"));
    EXPECT_TRUE(Shows("0/1"));
}

TEST_F(BuildingsTest, ATestersTapGivesOneOfEachIngredient) {
    OpenBoard({"Stall1"});
    TestingFlags::SetValue("SpawnRecipe", true);
    Use({0, 0});
    // An empty cell adds nothing to the string, so this also shows that one Tea1 came, not the two
    // that the recipe needs.
    EXPECT_EQ(KeyAt({1, 0}) + KeyAt({2, 0}) + KeyAt({3, 0}), "Tea1Tools1");
}

TEST_F(BuildingsTest, RecipesRiseWithoutRepeatsAndThenStayHard) {
    OpenBoard({"Stall1"});
    std::vector<std::string> drawn;
    for (int round = 0; round < 5; ++round) {
        drawn.push_back(RecipeAt());
        Stall()->ValidateTakeOver(0);
    }
    // H1 and H2 may come in either order, so they are sorted. The fifth draw may repeat either
    // one, so its digit is cut off and just "H" is compared.
    std::sort(drawn.begin() + 2, drawn.begin() + 4);
    drawn.back().pop_back();
    EXPECT_EQ(drawn, (std::vector<std::string>{"S", "M", "H1", "H2", "H"}));
}

TEST_F(BuildingsTest, AMergedOneKeepsTheFurtherProgressOrDrawsItsOwnRecipe) {
    OpenBoard({"Stall1,,Stall1,,Stall1,,Stall1"});
    Feed("Tools1", {2, 0});
    Feed("Tea1", {0, 0});
    Feed("Tea1", {0, 0});
    DragCell({2, 0}, {0, 0});
    EXPECT_EQ(KeyAt({0, 0}), "Stall2");
    // The target had two of three ingredients and the dragged one had the Tools1. The result still
    // lacks Tools1, so progress is taken from the further one and not added up.
    EXPECT_EQ(Stall()->NeededItems(), std::vector{GIKey::Parse("Tools1")});

    DragCell({4, 0}, {6, 0});
    EXPECT_EQ(RecipeAt({6, 0}), "Other");
}

TEST(RecipeSheetTest, DropsRecipesOfUnclearTypeAndEndsAtTheTwelfthEmptyRow) {
    std::string sheet = kRecipeHeader + "Mixed,Soft,Tea1,1\nMixed,Hard,Tea2,1\nMixed,Soft,Tea3,1\nOdd,7,Tea1,1\n";
    // An empty row precedes each recipe, so R11 follows the eleventh and is read, while the
    // twelfth ends the sheet before R12. Empty rows count even when they are not consecutive, and
    // a lone 0 in the amount column does not make a row filled.
    for (int row = 1; row <= 12; ++row) sheet += fmt::format(",,,0\nR{},Soft,Tea1,1\n", row);
    const auto recipes = TakeOverRecipeConfig::ParseCSVRecipe(sheet, {}).itemConfig;
    EXPECT_EQ(recipes.size(), 11u);
    EXPECT_TRUE(recipes.contains("R11"));
}

} // namespace
} // namespace qb

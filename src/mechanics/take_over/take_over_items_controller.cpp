/*
 * Connects the TakeOver buildings with the rest of the board: creates their boxes, checks and
 * feeds ingredients, and marks the items that they want. Whatever may change the wants or the
 * items on offer, be it a creation, a removal, an unlock or a change of recipe, leads to
 * ValidateFieldTasksMark, which rebuilds the marks from scratch. The recipes are loaded with the
 * first building and shared by the later ones.
 */
#include "mechanics/take_over/take_over_items_controller.hpp"

#include "mechanics/bubble/bubble_controller.hpp"
#include "mechanics/locked/locked_controller.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "mechanics/take_over/take_over_module.hpp"
#include "mechanics/take_over/take_over_recipe_config.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {

REGISTER(TakeOverItemsController, Stage{PhaseC2, 430});

void TakeOverMerger::Merge(const Ref<GameItem>& from, const Ref<GameItem>& to, const Ref<GameItem>& created) {
    const auto dragged = from->GetBox<GIBox::TakeOver>();
    const auto target = to->GetBox<GIBox::TakeOver>();
    const auto heir = created->GetBox<GIBox::TakeOver>();
    if (!dragged || !target || !heir) return;
    // The building that has received more passes on its recipe, and a tie goes to the dragged one:
    // 2 against 2 keeps the dragged one's.
    const GIBox::TakeOver& further = dragged->GetCountItemsIn() >= target->GetCountItemsIn() ? *dragged : *target;
    // If neither has received anything, the new building keeps the recipe it already has.
    if (further.GetCountItemsIn() > 0) heir->CopyFrom(further);
}

void TakeOverItemsController::Init() {
    for (auto* change :
         {&GIMaster::Field()->AfterItemCreated, &GIMaster::Field()->OnItemRemoved,
          &BubbleController::Instance()->OnBubbleUnlock, &LockedController::Instance()->OnItemActionUnlock}) {
        change->Subscribe(this, &TakeOverItemsController::ValidateFieldTasksMark);
    }
    // Covers the items that were on the board before the subscriptions were made.
    ValidateFieldTasksMark();
}

void TakeOverItemsController::AtItemCreated(Ref<GameItem> item) {
    const auto config = item->Config()->GetModule<ModuleConfigs::TakeOver>();
    if (!config) return;
    if (!m_Recipes) m_Recipes = TakeOverRecipeConfig::GetTakeOverConfig();
    Require(m_Recipes, "the recipe sheet");
    // The box works on the module data held by the item itself, so a recipe already in progress
    // carries on.
    const auto box =
        std::make_shared<GIBox::TakeOver>(item->Data()->GetOrAddModule<ModuleDatas::TakeOver>(), config, m_Recipes);
    box->OnBlockInteractionChange.Subscribe(this, &TakeOverItemsController::ValidateFieldTasksMark);
    item->AddBox(box);
}

bool TakeOverItemsController::CanToTakeOverMerge(const Ref<GameItem>& dragged, const Ref<GameItem>& target) {
    const auto building = target->GetBox<GIBox::TakeOver>();
    // The building must be free, but of the dragged item only the bubble is checked here.
    return building && IsFree(*target) && !dragged->IsBubbled() &&
           std::ranges::count(building->NeededItems(), dragged->Key()) > 0;
}

bool TakeOverItemsController::TryAddRecipeInTakeOverItem(const Ref<GameItem>& building,
                                                         const Ref<GameItem>& ingredient) {
    const auto box = building->GetBox<GIBox::TakeOver>();
    if (!box) {
        Log::Error("не найден Bох у {}", building->Key());
        return false;
    }
    if (!building->HasBox(GIModuleType::ClickSpawn)) {
        // Only logged: the feeding below goes ahead without a ClickSpawn box.
        Log::Error("Не найден модуль {{ClickSpawn}} -  запомните шаги и обратитесь к программисту ");
    }
    // The ingredient is only counted here, not taken off the board. A successful feed refreshes
    // the marks through the box's event.
    return box->TryFeed(ingredient->Key());
}

ClickResult TakeOverItemsController::Interact(Ref<GameItem> item) {
    const auto building = item->GetBox<GIBox::TakeOver>();
    if (!building || !TestingFlags::GetValue("SpawnRecipe")) return ClickResult::Select;
    for (const auto& ingredient : building->Ingredients()) {
        // Tests for room before each item, as every one created may take the last free cell. One
        // of each ingredient is made, whatever the amount and even if it is already done.
        if (!GIMaster::Field()->IsFull()) GIMaster::Field()->CreateItem(ingredient.key);
    }
    return ClickResult::Select;
}

void TakeOverItemsController::ValidateFieldTasksMark() {
    // Old marks go first, each in the colour it was set with, and the list is emptied in the same
    // step. An item may have vanished since, hence the null check.
    for (const auto& [item, colour] : std::exchange(m_Marks, {})) {
        if (item) item->SetTasksMark(false, colour);
    }
    for (const auto& building : BoxesOnBoard<GIBox::TakeOver>()) {
        if (!IsFree(*building->Parent())) continue;
        const GameItemList wanted = GIMaster::Field()->FindItems(building->NeededItems());
        for (const Ref<GameItem>& item : wanted) {
            item->SetTasksMark(true, building->GetType());
            // An item wanted by two buildings is recorded once for each, so that both colours are
            // cleared next time.
            m_Marks.push_back({item, building->GetType()});
        }
        building->SetNeedActivateFrame(!wanted.empty());
    }
}

} // namespace qb

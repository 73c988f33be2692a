/*
 * Takes a drop of one item on another from the question to the result. CanBeMerged and FindBooster
 * tell what a drop would do. Merge carries out the ordinary ones: it asks the blocking rules, then
 * tries to feed a building, and at last lets Combine replace both items with the next one, while
 * ghosts of the old items play the animation. Boosters and recipes take part only after
 * LinkControllers has found them, and the hints can be used only after Init, which creates the
 * managers for dragging and pulsing.
 */
#include "board/merge/merge_controller.hpp"

#include <algorithm>

#include "board/effects/merge_create_tween_builder.hpp"
#include "board/effects/shine_circle_creator.hpp"
#include "board/field/gi_ghost.hpp"
#include "board/field/gi_master.hpp"
#include "board/input/motion_controller.hpp"
#include "board/input/selection_controller.hpp"
#include "board/merge/drag_manager.hpp"
#include "board/merge/pulsation_manager.hpp"
#include "board/model/gi_config_provider.hpp"
#include "content/resources/balance_master.hpp"
#include "framework/injection/markers.hpp"
#include "framework/util/priority.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/effects/selection_effects.hpp"

namespace qb {

REGISTER(MergeController, Stage{PhaseC2, 60}, SceneBeanController{});

namespace {

constexpr int kMergeSounds = 5;
constexpr std::array kBoosterOrder{GIModuleType::Rewind, GIModuleType::Splitter, GIModuleType::Doubler,
                                   GIModuleType::Joker};

bool HasMergeResult(const GameItem& item) {
    const auto merge = item.Config()->GetModule<ModuleConfigs::Merge>();
    // An empty result is an ordinary no. A result whose config cannot be found is also a no, but
    // is logged, since the item's own config names it.
    if (!merge || merge->mergeResult->Empty()) return false;
    if (GIConfigProvider::GetConfig(merge->mergeResult->key)) return true;
    Log::Error("Не найден конфиг предмета {}", merge->mergeResult->key);
    return false;
}

/// The charges of a producer that never refills; nothing for any other item.
std::optional<int> ChargesLeftForGood(const GameItem& item) {
    const auto config = item.Config()->GetModule<ModuleConfigs::ClickSpawn>();
    const auto state = item.Data()->GetModule<ModuleDatas::ClickSpawn>();
    return config && state && !config->canRestore ? std::optional(state->contains) : std::nullopt;
}

// Acts only if both parents are producers that never refill and the new item is a producer too.
// With one refilling parent, the new item keeps the charges it was created with.
void MergeAmountForClickSpawnerNotRestored(const GameItem& from, const GameItem& to, const GameItem& created) {
    const auto fromCharges = ChargesLeftForGood(from);
    const auto toCharges = ChargesLeftForGood(to);
    const auto state = created.Data()->GetModule<ModuleDatas::ClickSpawn>();
    const auto producer = created.GetBox<IChargeHolder>();
    if (!fromCharges || !toCharges || !state || !producer) return;
    // The new item's own charges are taken off before those of the parents are added. If it starts
    // with 10 and the parents have 4 and 3, the amounts are -10, 4 and 3, which comes to 7. The
    // list is built before the first call, so the negative amount is read from the untouched
    // state.
    for (const int amount : {-state->contains, *toCharges, *fromCharges}) producer->AddAmount(amount);
}

} // namespace

void MergeController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_Boosters = WithRole<IBoosterController>(controllers);
    // The sort key is the booster's position in kBoosterOrder. A type that is not listed gets the
    // end of the array and goes last, and equal types keep the order in which they came.
    // FindBooster relies on this, as it takes the first that accepts.
    std::ranges::stable_sort(
        m_Boosters, {}, [](const auto& booster) { return std::ranges::find(kBoosterOrder, booster->BoosterType()); });
    m_RecipeFeeder = World::Find<IRecipeFeeder>();
    m_BubbleSource = World::Find<IBubbleSource>();
    m_BonusGate = World::Find<IMergeBonusGate>();
}

void MergeController::Init() {
    m_DragManager = std::make_shared<DragManager>(m_MergeEffectCreator, m_JokerMergeEffectCreator, dropTile);
    m_PulsationManager = std::make_shared<PulsationManager>(pulsationTweenBuilder);
    m_SaveParentCount = BalanceMaster::GetFlagsConfig()->GetBool("SaveParentCount", false);
}

void MergeController::AtItemCreated(Ref<GameItem> item) {
    // The box depends on the module alone and not on canMerge, so an item that only takes boosters
    // gets one as well.
    if (const auto config = item->Config()->GetModule<ModuleConfigs::Merge>()) {
        item->AddBox(std::make_shared<GIBox::Merge>(std::make_shared<ModuleDatas::Merge>(), config));
    }
}

int MergeController::Priority() const { return Priority::High; }

// The rule.

bool MergeController::IsMergable(const Ref<GameItem>& item) {
    // Asks only whether the item may take part now. Whether it has something to turn into is
    // checked by Merge, so a pair can pass here and still be sent home.
    const auto merge = item->Config()->GetModule<ModuleConfigs::Merge>();
    return merge && merge->canMerge && item->AllowInteraction(GIModuleType::Merge) && !item->IsRemovingNow();
}

// The target comes first here, but second in the calls to the recipe feeder and the boosters. A
// rewind is left out, so DragManager shows no booster glow for it.
bool MergeController::CanBeMerged(const Ref<GameItem>& target, const Ref<GameItem>& dragged) const {
    return (target->Key() == dragged->Key() && IsMergable(target) && IsMergable(dragged)) ||
           (m_RecipeFeeder && m_RecipeFeeder->CanToTakeOverMerge(dragged, target)) ||
           FindBooster(dragged, target, false);
}

Ref<IBoosterController> MergeController::FindBooster(const Ref<GameItem>& dragged, const Ref<GameItem>& target,
                                                     bool includeRewind) const {
    for (const auto& booster : m_Boosters) {
        if (!includeRewind && booster->BoosterType() == GIModuleType::Rewind) continue;
        if (booster->CanToMerge(dragged, target)) return booster;
    }
    return nullptr;
}

std::shared_ptr<BlockMergeNode> MergeController::IsMergeBlockedByNode(const GIKey& key) const {
    for (const auto& node : m_BlockMergeNodes) {
        if (std::ranges::find(node->keysList, key) == node->keysList.end()) continue;
        // The two items of the merge are still on the field and are counted, so a third is needed:
        // 3 found lets the merge through, 2 does not. The first rule that lists the key decides,
        // and later rules for the same key are not asked.
        const bool leavesOne = node->allowIfAtLeastOneLeft && GIMaster::Field()->FindItems(key, true).size() > 2;
        return leavesOne ? nullptr : node;
    }
    return nullptr;
}

// The merge.

void MergeController::Merge(Ref<GameItem> from, Ref<GameItem> to) {
    // Only the dragged item's key is checked. As this comes before feeding, a rule also keeps an
    // ingredient from going into a building.
    if (const auto node = IsMergeBlockedByNode(from->Key())) {
        node->callback(from, to);
        return MotionController::SendItemHome(from);
    }
    if (to->HasBox(GIModuleType::TakeOver)) {
        if (TryFeed(from, to)) return;
        // A building that did not take the dragged item may still merge with it if that is a
        // building too. Anything else goes home.
        if (!from->HasBox(GIModuleType::TakeOver)) return MotionController::SendItemHome(from);
    }
    if (!HasMergeResult(*to) || !HasMergeResult(*from)) {
        AnalyticEvents::SendEventFailMerge(from->Key().ToString(), to->Key().ToString());
        return MotionController::SendItemHome(from);
    }
    Combine(from, to);
}

bool MergeController::TryFeed(const Ref<GameItem>& ingredient, const Ref<GameItem>& building) {
    // Has to come before the recipe is asked, because a yes from the recipe is followed by the
    // removal of the ingredient.
    if (GIMaster::Field()->IsKept(*ingredient)) return false;
    if (!m_RecipeFeeder->TryAddRecipeInTakeOverItem(building, ingredient)) return false;

    // The ghost is made while the item is still on the field, and then plays the animation in its
    // place.
    const Ref<GIGhost> ghost = GIGhost::CreateGhost(ingredient);
    GIMaster::Field()->RemoveItem(ingredient);
    ghost->Animate(creationTweenBuilder->BuildTweeen(ghost->IconRenderer()));
    return true;
}

void MergeController::Combine(const Ref<GameItem>& from, const Ref<GameItem>& to) {
    const auto config = to->Config()->GetModule<ModuleConfigs::Merge>();
    const Point point = to->Coordinates();
    const Ref<GIGhost> fromGhost = GIGhost::CreateGhost(from);
    const Ref<GIGhost> toGhost = GIGhost::CreateGhost(to);
    const bool raisesBubbleChance = m_BubbleSource && m_BubbleSource->NeedIncreaceChanceToBubble(to, from);

    // The point, the ghosts and the answer about the bubble are taken above, while both items are
    // in place. Removing them frees the tile of `to`, which the new item then takes.
    GIMaster::Field()->RemoveItems({from, to});
    const Ref<GameItem> created = GIMaster::Field()->CreateItem(config->mergeResult->CopyAt(point));
    PassOnState(from, to, created);
    PlayCreation(fromGhost, toGhost, created);
    SelectionController::Instance()->Select(created);

    if (m_BonusGate && m_BonusGate->ExpAfterTaskCanSpawn()) CreateBonus(*config, point, to->Position());
    if (m_BubbleSource) m_BubbleSource->CreateBubble(*config, raisesBubbleChance, created->Position(), point);
    // Listeners hear of the new item once its state has been passed on, it has been selected and
    // any bonuses have been placed.
    OnMerge(created);
    PlayMergeSound(*created);
}

void MergeController::PassOnState(const Ref<GameItem>& from, const Ref<GameItem>& to,
                                  const Ref<GameItem>& created) const {
    if (m_RecipeFeeder) m_RecipeFeeder->Merger().Merge(from, to, created);
    if (m_SaveParentCount) MergeAmountForClickSpawnerNotRestored(*from, *to, *created);
    // Only the boxes of the target write here, with `from` given to them to read. They come last,
    // so their word stands where an earlier step has set the same data.
    for (const auto& box : to->GetBoxes<ICustomMergable>()) box->WriteCustomData(from, created);
}

void MergeController::CreateBonus(const ModuleConfigs::Merge& config, Point around, Vec2 start) const {
    const Ref<GameItemController> field = GIMaster::Field();
    for (const ItemPattern& bonus : config.bonus) {
        // Checked for each bonus, since the one before may have taken the last free tile. Once the
        // field is full, the rest of the list is dropped.
        if (field->IsFull()) return;
        const Ref<GameItem> item = field->CreateItem(bonus->CopyAt(field->GetNearEmptyPoint(around)));
        if (item) item->DoCreateFrom(start);
    }
}

Tween MergeController::PlayCreation(const Ref<GIGhost>& dragged, const Ref<GIGhost>& placed,
                                    const Ref<GameItem>& created) {
    // The ghosts are destroyed by the end of the tween itself, so they also go when the animation
    // is cut short.
    const Tween creation = creationTweenBuilder->BuildTweeen(dragged->IconRenderer(), placed->IconRenderer(), created)
                               .OnKill({dragged, &GIGhost::Destroy})
                               .OnKill({placed, &GIGhost::Destroy})
                               .SetLink(created);
    created->OnRemoving.Subscribe(placed, [creation](const Ref<GameItem>& item) {
        Log::Info("Item {} destroyed while merge creation tween.", item->Key());
        creation.Kill();
    });
    return creation;
}

void MergeController::PlayMergeSound(const GameItem& created) {
    // Ids above kMergeSounds share the last sound: 3 plays merge_3, and 8 plays merge_5.
    SoundController::Instance()->PlaySound(fmt::format("merge_{}", std::clamp(created.Key().id, 1, kMergeSounds)));
}

// The hints.

void MergeController::HideJokerMergeEffect() { m_DragManager->HideJokerMergeEffect(); }

// An unlocked item can complete a pair just as a new one can, so both ask for a search in the same
// way.
void MergeController::AtItemUnlocked() { m_PulsationManager->AtItemCreated(); }

void MergeController::AtChestBecomeOpening(const Ref<GameItem>& chest) { m_PulsationManager->AtBecomeOpening(chest); }

std::vector<Ref<GameItem>> MergeController::HintedItems() const { return m_PulsationManager->HintedItems(); }

} // namespace qb

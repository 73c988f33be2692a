/*
 * Fills the panel for the selected item and passes button presses on as events. Every change of
 * state goes through Clear, which drops the old item's subscriptions and resets the widgets before
 * anything new is shown. Events from the item or its operators only set a flag, and LateUpdate
 * then rebuilds the panel through SetItem. The action buttons are existing operators in the scene,
 * matched to the item's boxes by module type.
 */
#include "mechanics/info_panel/info_panel.hpp"

#include "board/field/game_item.hpp"
#include "board/field/play_type_master.hpp"
#include "content/localization/localization.hpp"
#include "mechanics/info_panel/item_texts.hpp"
#include "mechanics/item_info/game_item_info_controller.hpp"
#include "mechanics/locked/locked_box.hpp"

namespace qb {

REGISTER(InfoPanel);

namespace {

constexpr std::size_t kMaxActions = 3;

using BoxList = std::vector<std::shared_ptr<GIBox::Base>>;

/// One blocker's permission is enough for an action, but none overrules a web, a bubble or a booster's effect.
BoxList DropBlockedActions(BoxList actions, const GameItem& item) {
    // Filters are gathered from every blocker, including the strict ones. The strict ones also
    // erase at once, so a more lenient filter in the final pass cannot bring their blocked actions
    // back.
    std::vector<ModuleFilter> filters;
    for (const auto& box : item.Boxes()) {
        const auto blocker = std::dynamic_pointer_cast<IBlockModulesAction>(box);
        if (!blocker) continue;
        filters.push_back(blocker->ActionsFilter());
        const GIModuleType type = box->ModuleType();
        if (type == GIModuleType::Locked || type == GIModuleType::Bubble || type == GIModuleType::BlockInteraction) {
            std::erase_if(actions, [&](const auto& action) { return filters.back().IsBlocks(action->ModuleType()); });
        }
    }
    return ListFilter::FilterOut(std::move(actions), filters,
                                 [](const auto& action, GIModuleType type) { return action->ModuleType() == type; });
}

/// The boxes whose actions are on offer, most important first.
BoxList ActionBoxes(const GameItem& item) {
    // A cross-cast: a box offers an action only if its class also implements IActionModule, and
    // the result is null otherwise.
    const auto actionOf = [](const auto& box) { return dynamic_cast<const IActionModule*>(box.get()); };
    BoxList actions = item.Boxes();
    std::erase_if(actions, [&](const auto& box) { return !actionOf(box) || !actionOf(box)->IsActionEnable(); });
    // Being stable, the sort keeps the item's own box order between equal priorities, so the
    // buttons do not change places from one refresh to the next.
    std::ranges::stable_sort(actions, std::greater{}, [&](const auto& box) { return actionOf(box)->ActionPriority(); });
    // Blocked actions go before the cut to three. With five actions of which the top two are
    // blocked, three remain; cutting first would leave one.
    actions = DropBlockedActions(std::move(actions), item);
    if (actions.size() > kMaxActions) actions.resize(kMaxActions);
    return actions;
}

/// A crate does not give away what it holds.
std::shared_ptr<Sprite> PictureOf(const GameItem& item) {
    return item.IsHardLocked() ? item.GetBox<GIBox::Locked>()->CratePicture() : item.Icon();
}

} // namespace

// Must run before the panel is filled, since Clear and OperatorFor walk m_Operators. The list is
// taken once, so an operator added under the panel later would not be found.
void InfoPanel::Awake() {
    m_SmartPool = SmartPool(m_Prefab, m_LineRecipe).ActivateDefaultTransformValidation();
    unsellButton->OnClick.Subscribe(this, [this] { OnUnsell(); });
    infoButton->OnClick.Subscribe(this, &InfoPanel::AtInfoClick);
    m_Operators = GetNode().GetComponentsInChildren<ModuleActionOperator>(Search::All);
    for (const auto& action : m_Operators) {
        action->OnAction.Subscribe(this, &InfoPanel::AtBlockAction);
        action->OnValidateRequest.Subscribe(this, &InfoPanel::RequestRefresh);
    }
}

// Requests come from the middle of a box's change, so they are served once the frame's work is done.
void InfoPanel::LateUpdate() {
    // Several requests in one frame cause one rebuild. SetItem clears the flag through Clear,
    // whichever branch it takes.
    if (m_NeedsRefresh) SetItem(m_SelectedItem);
}

void InfoPanel::Clear() {
    // The selection is emptied first and the old item kept in a local, so its events can still be
    // unsubscribed. Without this, an item no longer shown would go on requesting refreshes.
    if (const auto item = std::exchange(m_SelectedItem, nullptr)) {
        item->OnRemoving.UnsubscribeAll(this);
        item->OnModuleRemoved.UnsubscribeAll(this);
        item->OnBlockActionChange.UnsubscribeAll(this);
    }
    for (const auto& action : m_Operators) {
        action->Deactivate();
        action->SetActive(false);
    }
    // Also cancels a request already made in this frame. A sale raises one through OnRemoving; if
    // it survived SetUnsellState, LateUpdate would replace the undo button with the empty panel.
    m_NeedsRefresh = false;
    m_SmartPool.ReturnAllItems();
    m_LineRecipe->SetActive(false);
    descriptionLabel->SetActive(true);
    rewindLine->SetActive(false);
    icon->SetActive(false);
    placeholderIcon->SetActive(true);
    normalState->SetActive(true);
    unsellState->SetActive(false);
}

void InfoPanel::SetDefault() {
    Clear();
    // A festival's board has no orders: its goal is the prizes.
    const bool isFestival = PlayTypeMaster::IsEventsType();
    nameLabel->text = Localize(isFestival ? "event/board/name" : "item/dummy2");
    descriptionLabel->text = Localize(isFestival ? "event/board/info" : "Item/info/default");
}

// Leaves m_SelectedItem null, so the sold item is only pictured here and its later events do not
// reach the panel.
void InfoPanel::SetUnsellState(const GameItem& sold) {
    Clear();
    soldIcon->sprite = sold.Icon();
    soldNameLabel->text = ItemTexts::GetGameItemName(sold);
    normalState->SetActive(false);
    unsellState->SetActive(true);
}

// The item is taken by value on purpose: callers pass m_SelectedItem itself, which Clear sets to
// null before the item is stored again.
void InfoPanel::SetItem(Ref<GameItem> item) {
    if (!IsOnBoard(item)) return SetDefault();
    Clear();
    m_SelectedItem = item;
    // By the time LateUpdate serves this request the item is off the board, and SetItem falls back
    // to the default panel.
    item->OnRemoving.Subscribe(this, &InfoPanel::RequestRefresh);
    item->OnModuleRemoved.Subscribe(this, &InfoPanel::RequestRefresh);
    item->OnBlockActionChange.Subscribe(this, &InfoPanel::RequestRefresh);

    icon->sprite = PictureOf(*item);
    icon->SetActive(true);
    placeholderIcon->SetActive(false);
    infoButton->SetActive(!item->IsHardLocked());
    nameLabel->text = ItemTexts::GetGameItemName(*item);
    descriptionLabel->text = ItemTexts::GetGameItemDescription(*item);
    const auto building = item->GetBox<IRecipeHolder>();
    // A description written in the config takes precedence over the recipe, and a building that is
    // not free keeps its text too.
    if (building && IsFree(*item) && item->Config()->gameItemDescription.empty()) {
        SetRecipe(*building);
    }
    if (const auto rewind = item->Data()->GetModule<ModuleDatas::Rewind>()) {
        rewindLine->SetActive(true);
        rewindLine->SetTime(rewind->currentTimeRewind);
    }
    ShowActions(*item);
}

void InfoPanel::SetRecipe(const IRecipeHolder& building) {
    descriptionLabel->SetActive(false);
    m_LineRecipe->SetActive(true);
    // Entries come from the pool, and Clear returns them all, so repeated refreshes reuse them.
    for (const auto& ingredient : building.Ingredients()) m_SmartPool.Pop()->SetRecipeItem(ingredient);
}

void InfoPanel::ShowActions(const GameItem& item) {
    std::vector<Ref<ModuleActionOperator>> shown;
    for (const auto& box : ActionBoxes(item)) {
        const Ref<ModuleActionOperator> action = OperatorFor(box->ModuleType());
        // A webbed chest has two ads boxes: the first that has an offer keeps the button.
        if (action->GetNode().IsActiveSelf()) continue;
        // Boxes arrive most important first, so moving each button to the end lays the buttons out
        // in that order.
        action->GetNode().SetAsLastSibling();
        action->SetActive(true);
        action->SetBox(box);
        // The state is read again because SetBox may have switched the operator off; such an
        // operator is not counted below.
        if (action->GetNode().IsActiveSelf()) shown.push_back(action);
    }
    // The general look needs at least two visible buttons that match each other, and it is then
    // set on all of them alike.
    const bool isGeneral = shown.size() > 1 && ModuleActionChecker::IsMatch({shown.begin(), shown.end()});
    for (const auto& action : shown) action->SetIsGeneralField(isGeneral);
}

// Throws when the scene has no operator for the type, so a new kind of action needs its button
// under the panel.
Ref<ModuleActionOperator> InfoPanel::OperatorFor(GIModuleType type) const {
    for (const auto& action : m_Operators) {
        if (action->Type() == type) return action;
    }
    throw Error("the info panel has no button for {}", EnumName(type));
}

void InfoPanel::AtBlockAction(const Ref<ModuleActionOperator>& sender) {
    // The local copy keeps the box alive while the handlers run, even if they refresh the panel. A
    // press is dropped if the item has left the board meanwhile.
    const auto box = sender->GetBox();
    if (box && IsOnBoard(box->Parent())) OnAction(box);
}

void InfoPanel::AtInfoClick() const {
    if (!IsOnBoard(m_SelectedItem)) return;
    GameItemInfoController::Instance()->ShowInfoWindow(InfoRequestSource::Field, m_SelectedItem->Key(), m_SelectedItem);
}

} // namespace qb

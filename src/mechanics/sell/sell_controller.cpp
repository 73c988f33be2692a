/*
 * Sells items for coins, from giving an item its Sell box to paying for it. An action on that box
 * leads either straight to AtSell or, for an important item, through the confirmation window and
 * AtSellImportant. AtSell destroys the item and adds its price to the soft currency. Meanwhile
 * creation, unlock and removal events keep m_HighLevel up to date, and CanBeSold reads it to
 * protect the last of a chain's best items.
 */
#include "mechanics/sell/sell_controller.hpp"

#include "economy/currency/soft_currency_controller.hpp"
#include "mechanics/bubble/bubble_controller.hpp"
#include "mechanics/click_spawn/click_spawn_box.hpp"
#include "mechanics/info_panel/info_panel_controller.hpp"
#include "mechanics/locked/locked_controller.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "mechanics/sell/sell_important_window.hpp"
#include "mechanics/sell/sell_module.hpp"
#include "services/analytics/analytic_events.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(SellController, Stage{PhaseC2, 520}, SceneBeanController{});

namespace {

void BuildSellTween(const Ref<GIGhost>& ghost) {
    constexpr float kStepTime = 0.3f;
    ghost->Animate(Tweens::NewSequence()
                       .Append(TweenHelper::TweenDoScale(ghost->GetNode(), 1.4f, kStepTime).SetEase(Ease::InOutFlash))
                       .Append(TweenHelper::TweenDoScale(ghost->GetNode(), 0.0f, kStepTime).SetEase(Ease::InOutFlash)));
}

} // namespace

int SellPrice(const GameItem& item) {
    return Require(item.Config()->GetModule<ModuleConfigs::Sell>(), "the item's price").price;
}

void SellController::Preload() {
    Controller::Preload();
    GIMaster::Field()->OnItemRemoved.Subscribe(this, &SellController::AtItemRemove);
}

void SellController::Init() {
    sellImportantWindow->OnSellClick.Subscribe(this, &SellController::AtSellImportant);
    BubbleController::Instance()->OnBubbleUnlock.Subscribe(this, &SellController::ProtectIfLimited);
    LockedController::Instance()->OnItemActionUnlock.Subscribe(this, &SellController::ProtectIfLimited);
}

void SellController::AtItemCreated(Ref<GameItem> item) {
    const auto config = item->Config()->GetModule<ModuleConfigs::Sell>();
    if (!config) return;
    item->AddBox(std::make_shared<GIBox::Sell>(std::make_shared<ModuleDatas::Sell>(), config));
    ProtectIfLimited(item);
}

// Runs again when a bubble or a lock opens, because the tracker ignores an item that is not yet
// free when it is created. Offering an item twice does not list it twice.
void SellController::ProtectIfLimited(const Ref<GameItem>& item) {
    const auto offer = item->GetBox<GIBox::Sell>();
    if (offer && offer->Config().cantBeSoldAtHighLevel) m_HighLevel.TryAddHighLevel(item);
}

bool SellController::CanBeSold(const GIBox::Sell& offer) const {
    const auto producer = offer.Parent()->GetBox<GIBox::ClickSpawn>();
    return !m_HighLevel.IsHighLevel(offer.Parent()->Key()) && !(producer && producer->IsTimerVisible()) &&
           !GIMaster::Field()->IsKept(*offer.Parent());
}

void SellController::ExecuteAction(const std::shared_ptr<GIBox::Base>& box) {
    const Ref<GameItem> item = box->Parent();
    if (GIMaster::Field()->IsKept(*item)) return;
    // Nothing is sold yet on this path: the player's answer comes back through AtSellImportant.
    if (item->Config()->isImportant) {
        sellImportantWindow->SetValue(item).Show();
    } else {
        AtSell(item);
    }
}

void SellController::AtSellImportant(const Ref<GameItem>& item) {
    // A timer may have taken the item while the question was on the screen, or a lesson begun to point at it.
    if (!IsOnBoard(item) || GIMaster::Field()->IsKept(*item)) return;
    AtSell(item);
    // Comes after AtSell, so listeners find the item already taken off the board, and read its
    // price from the handle. A direct sale does not raise this.
    OnSellImportant(item);
    InfoPanelController::Instance()->CacheSelledItem(item);
}

void SellController::AtSell(const Ref<GameItem>& item) {
    // Read before anything changes, so an item without a price throws while it is still on the
    // board.
    const int price = SellPrice(*item);
    Log::Info("Sell for {}", price);
    BuildSellTween(DestroyOld(item));
    // Near the type's limit the balance stops at the maximum instead of wrapping round.
    m_SoftCurrencyController->SetValue(SaturatingAdd(m_SoftCurrencyController->Value(), price));
    SelectionController::Instance()->Deselect();
    if (item->Config()->HasModule(GIModuleType::ClickSpawn)) {
        AnalyticEvents::SendEventItemSold(item->Key().ToString(), price);
    }
}

} // namespace qb

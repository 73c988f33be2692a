/*
 * Runs the life of Teslas on the board: a button activates them, links let them speed up the
 * timers next to them, and a spent one is either offered more life or ended. Link is the one place
 * that adds and removes links, working them out afresh from the current state, so it is called
 * after each step that changes that state. Spent Teslas that may go on wait in a queue, which
 * LateUpdate empties one window at a time. A refusal leads to Finish, a watched advertisement to a
 * new timer.
 */
#include "mechanics/tesla/tesla_controller.hpp"

#include "board/input/motion_controller.hpp"
#include "content/localization/time_text.hpp"
#include "mechanics/actions/module_action_operator.hpp"
#include "mechanics/ads/module_ads.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "mechanics/tesla/ads_continue_booster.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {

/// The Tesla's button: it shows the life that activating gives, and afterwards the life that is left.
class TeslaActionOperator : public BoxOperator<GIBox::Tesla, GIModuleType::Tesla> {
public:
    std::string GetKeyLabel() const override { return "info_action/activate"; }

private:
    void Refresh() override {
        const GIBox::Tesla& tesla = Box();
        SetInteractable(!tesla.Data().activated);
        if (!tesla.Data().activated) {
            block->SetButtonLabelText(SecondsText::ToLabeledString(tesla.Config().lifeTime));
            return;
        }
        // The life can be over while the Tesla waits for an answer to its offer, so the time is
        // kept from falling below zero.
        const float timeLeft = std::max(tesla.CurrentStatus().TimeLeft(), 0.0f);
        block->SetMainLabelText({}).SetButtonLabelText(SecondsText::ToLabeledString(timeLeft));
    }

    DESCRIBE(TeslaActionOperator, (ModuleActionOperatorSimple))
};

REGISTER(TeslaActionOperator);
REGISTER(TeslaData);
REGISTER(TeslaController, Stage{PhaseC2, 460});

void TeslaController::Init() {
    MotionController::OnItemBecomesDrag.Subscribe(this, &TeslaController::AtBecomesDrag);
    windowAds->OnAgreeClick.Subscribe(this, &TeslaController::WindowAds_OnAgreeClick);
    windowAds->OnClose.Subscribe(this, &TeslaController::Finish);
    if (TimeMaster::IsNewDay(Data().todayDate)) {
        Data().todayDate = TimeMaster::StartOfDay();
        Data().adsWatches = 0;
    }
    // Offers queued earlier have to wait for this: until Init has subscribed, an answer given in
    // the window would reach nobody.
    m_IsInited = true;
}

void TeslaController::AtItemCreated(Ref<GameItem> item) {
    const auto config = item->Config()->GetModule<ModuleConfigs::Tesla>();
    if (!config) {
        // A new item with timers may stand next to a working Tesla, so the links are worked out
        // again to include it.
        if (item->GetBox<ISpeedUpReciver>()) ValidateLinks();
        return;
    }
    const auto data = item->Data()->GetOrAddModule<ModuleDatas::Tesla>();
    const auto box = std::make_shared<GIBox::Tesla>(data, config, teslaEffect);
    const Ref<GIBox::Tesla> tesla = box;
    box->OnTimerComplete.Subscribe(this, [this, tesla] { AtBoxTimerComplete(tesla); });
    item->OnRemoving.Subscribe(this, [this, tesla] {
        if (tesla) Link(tesla);
    });
    item->AddBox(box);
    // One that ran out while the game was closed speeds nothing up, even while it offers to go on.
    if (data->activated && !box->HasCountdown()) return AtBoxTimerComplete(tesla);
    Link(tesla);
}

void TeslaController::ExecuteAction(const std::shared_ptr<GIBox::Base>& box) {
    const auto tesla = BoxAs<GIBox::Tesla>(box);
    tesla->Activate();
    // Must follow Activate, which sets the flag, the effect and the countdown that Link looks at.
    Link(tesla);
    AnalyticEvents::SendEventBoostActivated("Tesla", std::to_string(tesla->Parent()->Key().id));
}

void TeslaController::LateUpdate() {
    // A drop may move, push aside, exchange or return items; all of that is over by now.
    if (m_Dragged && !(IsOnBoard(*m_Dragged) && (*m_Dragged)->IsDraging())) {
        // The reset comes first, for Link gives no links to an item that m_Dragged still holds.
        m_Dragged.reset();
        ValidateLinks();
    }
    if (m_IsInited && !m_Offers.empty()) OpenNextWindow();
}

void TeslaController::AtBecomesDrag(const Ref<GameItem>& item) {
    m_Dragged = item;
    ValidateLinks();
}

void TeslaController::ValidateLinks() const {
    for (const auto& tesla : BoxesOnBoard<GIBox::Tesla>()) Link(tesla);
}

void TeslaController::Link(const Ref<GIBox::Tesla>& tesla) const {
    // A Tesla that was never activated has no links to add or remove. A killed one keeps its flag
    // and so gets past this, which lets Finish take its links away.
    if (!tesla->Data().activated) return;
    const Ref<GameItem> source = tesla->Parent();
    for (const Ref<GameItem>& item : GIMaster::Field()->AllItems()) {
        // Diagonal neighbours count as one step away: from (3, 3) the tile (4, 4) is linked and
        // (3, 5) is not. The Tesla's own tile is at distance 0 and is left out.
        const bool isLinked = tesla->IsWorking() && tesla->HasCountdown() && m_Dragged != source && m_Dragged != item &&
                              source->Coordinates().Distance(item->Coordinates(), true) == 1;
        for (const auto& receiver : item->GetBoxes<ISpeedUpReciver>()) {
            isLinked ? receiver->AddSpeedUpSource(tesla) : receiver->RemoveSpeedUpSource(tesla);
        }
    }
}

void TeslaController::AtBoxTimerComplete(const Ref<GIBox::Tesla>& tesla) {
    // An offer is made only to a Tesla that would turn into something else, and only once.
    // wasIncrease is set when the offer is queued, not when it is taken, so the end of the added
    // life goes straight to Finish.
    const bool canOffer = tesla->Config().destroyType == GIDestroyType::Transform && !tesla->Data().wasIncrease &&
                          IsAdsSwitchOn("status_recharging_booster_ads");
    if (!canOffer) return Finish(tesla);
    tesla->Data().wasIncrease = true;
    m_Offers.push_back(tesla);
}

void TeslaController::OpenNextWindow() {
    // The front offer stays in the queue while this window still has an offer or another window is
    // active.
    if (windowAds->HasOffer() || WindowsController::Instance()->HasActiveWindow()) return;
    const Ref<GIBox::Tesla> tesla = m_Offers.front();
    m_Offers.pop_front();
    // A Tesla that has gone from the board while it waited is dropped, and the next one gets its
    // turn in a later frame.
    if (tesla) windowAds->SetWindow(tesla).Show(true);
}

void TeslaController::WindowAds_OnAgreeClick(const Ref<GIBox::Tesla>& tesla) {
    const auto ads = AdsController::Instance();
    if (!ads) return;
    // The Tesla may be removed or killed while the advertisement runs, so it is checked again
    // afterwards. A failure changes nothing, and the offer stays open.
    ads->ShowRewardedInstance({this, [this, tesla](bool isSuccess) {
                                   if (isSuccess && tesla && tesla->IsWorking()) AtShowAds(tesla);
                               }});
}

void TeslaController::AtShowAds(const Ref<GIBox::Tesla>& tesla) {
    tesla->StartTimer(SecondsText::kHour);
    // The new countdown must be running by now, or Link would remove the links instead of adding
    // them.
    Link(tesla);
    // Without this, hiding the window would report a refusal, and Finish would kill the Tesla that
    // has just been given an hour.
    windowAds->Settle();
    AnalyticEvents::SendEventRechargingBooster(++Data().adsWatches, tesla->Parent()->Key().ToString());
}

void TeslaController::Finish(const Ref<GIBox::Tesla>& tesla) {
    const Ref<GameItem> item = tesla->Parent();
    if (!IsOnBoard(item)) return;
    // Killing comes before linking, for Link removes the links only once the Tesla no longer
    // works. Both come before the item is removed or swapped. With a destroyType of None the item
    // stays on the board, spent.
    tesla->Kill();
    Link(tesla);
    const ModuleConfigs::Tesla& config = tesla->Config();
    if (config.destroyType == GIDestroyType::Destroy) {
        GIMaster::Field()->RemoveItem(item);
    } else if (config.destroyType == GIDestroyType::Transform) {
        SwapInPlace(item, *config.destroyResult);
    }
}

} // namespace qb

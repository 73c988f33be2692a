/*
 * Gives a chest box to the items whose configuration has a chest module, and drives that box
 * through its opening. One action serves both stages: it starts the wait on a closed chest and,
 * once the chest is opening, asks for crystals to finish it. Time boosts, a return to the app and
 * watched advertisements all go through the box's SkipTime. The end of the wait comes back through
 * the box's OnTimerComplete and is passed on as OnChestOpened.
 */
#include "mechanics/chest/chest_controller.hpp"

#include "board/merge/merge_controller.hpp"
#include "content/resources/balance_master.hpp"
#include "mechanics/ads/ads_action_controller.hpp"
#include "mechanics/chest/chest_module.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/sound/sound_controller.hpp"

namespace qb {

REGISTER(ChestData);
REGISTER(ChestController, Stage{PhaseC2, 400}, SceneBeanController{});

namespace {
constexpr std::string_view kAdsStatus = "status_open_chest_ads";
}

bool ChestController::HasOpeningChest() { return !RunningBoxesOnBoard<GIBox::Chest>().empty(); }

void ChestController::Init() { Data().ValidateDay("max_value_ads_chest"); }

void ChestController::AtItemCreated(Ref<GameItem> item) {
    const auto config = item->Config()->GetModule<ModuleConfigs::Chest>();
    if (!config) return;
    const auto box = std::make_shared<GIBox::Chest>(item->Data()->GetOrAddModule<ModuleDatas::Chest>(), config);
    // Subscribed before the box is added, so a completion raised during AddBox already reaches
    // OnChestOpened.
    box->OnTimerComplete.Subscribe(this, [this, chest = Ref<GIBox::Chest>(box)] { OnChestOpened(chest); });
    item->AddBox(box);
    // Added whatever state the chest is in; the box's AnableAds is true only while an openable
    // chest is opening.
    if (IsAdsSwitchOn(kAdsStatus)) AddAdsModule(item, box);
}

void ChestController::ExecuteAction(const std::shared_ptr<GIBox::Base>& box) {
    const auto chest = BoxAs<GIBox::Chest>(box);
    if (!chest->IsOpening()) {
        chest->BeginDefaultOpening();
        m_SoundController->PlaySound("boost_action");
        MergeController::Instance()->AtChestBecomeOpening(chest->Parent());
        OnBecomeOpening(chest);
    } else if (TryPayCrystals(chest->SpeedUpPrice(), "TryBoostChest")) {
        chest->FinishOpening();
        AnalyticEvents::SendEventCrystalSpend(chest->SpeedUpPrice(), "chest", chest->Parent()->Key().ToString());
    }
}

void ChestController::AtPlayAnim() {
    for (const auto& chest : RunningBoxesOnBoard<GIBox::Chest>()) shake.Play(chest->Parent());
}

void ChestController::AtTimeBoost(float seconds) {
    for (const auto& chest : RunningBoxesOnBoard<GIBox::Chest>()) chest->SkipTime(seconds);
}

// The countdown runs on frame time, and so falls behind while the device sleeps.
void ChestController::OnApplicationFocus(bool hasFocus) {
    // Zero seconds skip nothing by themselves, but let SkipTime finish a chest whose stored time
    // has run out meanwhile.
    if (hasFocus && GIMaster::Field()) AtTimeBoost(0);
}

void ChestController::SetItemInfo() const {
    AdsActionController::Instance()->ItemInfo(Data().maxValueAds, 0, IsAdsSwitchOn(kAdsStatus));
}

void ChestController::WatchAds(const Ref<GameItem>& item) {
    const auto chest = item->GetBox<GIBox::Chest>();
    if (!chest || !chest->IsOpening()) return;
    chest->SkipTime(BalanceMaster::GetConstantsConfig()->GetFloat("timeSkipChest", 480));
    // SkipTime may have finished the chest, so its state is read again. With a skip of 480
    // seconds, a chest that has 600 left is still opening with 120 to go, while one that has 300
    // left is opened and needs no more advertisements.
    if (chest->IsOpening()) {
        AnalyticEvents::SendEventGetOpenChestByAds(item->Key().ToString(), Data().adsWatches);
    } else {
        item->RemoveModule(GIModuleType::Ads);
    }
}

} // namespace qb

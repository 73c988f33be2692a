/*
 * Refills click spawners for crystals or for an advertisement. The two advertisement methods share
 * RestoreWith and differ in the reward and in whether the producer has an allowance of
 * advertisements. The service also renews that allowance on the board when the version in the
 * constants differs from the saved one.
 */
#include "mechanics/click_spawn/click_spawn_restore.hpp"

#include "content/resources/balance_master.hpp"
#include "mechanics/click_spawn/click_spawn_controller.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {

REGISTER(ClickSpawnRestoreServiceData);
REGISTER(ClickSpawnRestoreServiceSaver, Stage{PhaseC2, 710}, SceneBeanController{});
REGISTER(ClickSpawnRestoreService, Stage{PhaseC2, 720}, SceneBeanController{});

namespace {

struct StandardClickSpawnRestoreValidator : IClickSpawnRestoreValidator {
    // This method keeps no allowance, so the timer's visibility alone decides whether the
    // advertisement is offered.
    bool CanRestore(const GIBox::ClickSpawn&) const override { return true; }
};

struct RestoreServiceClickSpawnValidator : IClickSpawnRestoreValidator {
    bool CanRestore(const GIBox::ClickSpawn& box) const override { return box.Data().m_AmountRestoresAdsCharge > 0; }
};

/// Credits the time that has passed, lets `grant` add the reward, and counts the advertisement.
void RestoreWith(const Ref<GameItem>& item, std::string_view caller, void (*grant)(GIBox::ClickSpawn&)) {
    const auto box = item->GetBox<GIBox::ClickSpawn>();
    if (!box) return Log::Error("This GI [{}] does not contain box of ClickSpawn, but call {}", item->Name(), caller);
    // Periods that have already ended are credited first, so the grant works on an up-to-date
    // amount.
    box->AtBoxTimerComplite();
    grant(*box);
    // For a producer that restores, this runs the refill step again on the new amount, which
    // decides whether another period starts.
    box->StopTimer();
    box->ValidateEffect();

    const auto controller = ClickSpawnController::Instance();
    controller->AddViewedAds();
    AnalyticEvents::SendEventGetRechargingSpawnerByAds(item->Key().ToString(), controller->GetViewdAds());
}

int GetVersionFromBundle() { return BalanceMaster::GetConstantsConfig()->GetInt(ClickSpawnConstants::VersionKey); }

} // namespace

void ClickSpawnSpeedUpDymanic::BuyCallback(GIBox::ClickSpawn& box) {
    box.AddAmount(box.Config().resetCount);
    // A purchase need not fill the producer: 3 charges for an empty one that holds 10 leave the
    // refill active.
    box.Data().timerActive = !box.IsMaxAmount();
    if (box.IsMaxAmount()) box.StopTimer();
    AnalyticEvents::SendEventCrystalSpend(box.SpeedUpPrice(), "ClickSpawnFastComplete", box.Parent()->Key().ToString());
}

void StandardClickSpawnRestore::Restore(const Ref<GameItem>& item) {
    RestoreWith(item, "StandardClickSpawnRestore.Restore",
                [](GIBox::ClickSpawn& box) { box.Data().contains = box.Config().restoreAmount; });
}

std::shared_ptr<const IClickSpawnRestoreValidator> StandardClickSpawnRestore::GetRestoreValidator() const {
    return std::make_shared<StandardClickSpawnRestoreValidator>();
}

OperationStatus ClickSpawnRestoreService::Initing() {
    // Read as a switch here, but as a number in ClickSpawnController, where 1 picks this service.
    const bool isAvailable = BalanceMaster::GetFlagsConfig()->GetBool(ClickSpawnConstants::RestoreClickSpawnMethod);
    if (isAvailable && CheckVersionAsNew()) ResetClickSpawners();
    return {};
}

bool ClickSpawnRestoreService::CheckVersionAsNew() const {
    Log::Info("Restore click spawn >> version {}", GetVersionFromBundle());
    // Any difference counts, a lower number as well as a higher one.
    return GetVersionFromBundle() != m_Saver->GetRestoreData().m_CurrentVersion;
}

void ClickSpawnRestoreService::ResetClickSpawners() {
    Log::Info("Restore click spawn >> Try reset ads charge");
    for (const auto& box : BoxesOnBoard<GIBox::ClickSpawn>()) box->ResetAmountAdsCharge();
    // Saved so that the next start with the same version leaves the allowances alone.
    m_Saver->GetRestoreData().m_CurrentVersion = GetVersionFromBundle();
}

void ClickSpawnRestoreService::Restore(const Ref<GameItem>& item) {
    RestoreWith(item, "ClickSpawnRestoreService.Restore", [](GIBox::ClickSpawn& box) {
        box.AddAmount(box.Config().resetAmountAds);
        // Each advertisement uses up one: 3 becomes 2, and 0 stays 0. If a restoring producer is
        // full when RestoreWith then stops the timer, AddAmount sets the allowance back to
        // resetAdsCharge.
        box.Data().m_AmountRestoresAdsCharge = std::max(box.Data().m_AmountRestoresAdsCharge - 1, 0);
    });
}

std::shared_ptr<const IClickSpawnRestoreValidator> ClickSpawnRestoreService::GetRestoreValidator() const {
    return std::make_shared<RestoreServiceClickSpawnValidator>();
}

} // namespace qb

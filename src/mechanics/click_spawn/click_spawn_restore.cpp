#include "mechanics/click_spawn/click_spawn_restore.hpp"

#include "content/resources/balance_master.hpp"
#include "mechanics/producers/board_boxes.hpp"

namespace qb {

REGISTER(ClickSpawnRestoreServiceData);
REGISTER(ClickSpawnRestoreServiceSaver, Stage{PhaseC2, 710}, SceneBeanController{});
REGISTER(ClickSpawnRestoreService, Stage{PhaseC2, 720}, SceneBeanController{});

void StandardClickSpawnRestore::Restore(GIBox::ClickSpawn& box) {
    box.Refill();
    box.Data().contains = box.Config().restoreAmount;
    box.StopTimer();
    box.ValidateEffect();
}

OperationStatus ClickSpawnRestoreService::Initing() {
    if (!BalanceMaster::GetFlagsConfig()->GetBool(ClickSpawnConstants::RestoreClickSpawnMethod)) return {};
    const int version = BalanceMaster::GetConstantsConfig()->GetInt(ClickSpawnConstants::VersionKey);
    Log::Info("Restore click spawn >> version {}", version);
    if (std::exchange(m_Saver->Data().m_CurrentVersion, version) == version) return {};
    Log::Info("Restore click spawn >> Try reset ads charge");
    for (const auto& box : BoxesOnBoard<GIBox::ClickSpawn>()) box->ResetAmountAdsCharge();
    return {};
}

void ClickSpawnRestoreService::Restore(GIBox::ClickSpawn& box) {
    box.Refill();
    box.AddAmount(box.Config().resetAmountAds);
    int& allowance = box.Data().m_AmountRestoresAdsCharge;
    allowance = std::max(allowance - 1, 0);
    box.StopTimer();
}

} // namespace qb

/*
 * Refills a producer by timer and throws its charges onto free tiles around it. A finished period
 * goes through AddAmount, which caps the charges, and then TryProduce, which spends them and may
 * take the producer itself off the board. The timerActive flag tells the methods whether a refill
 * period is running, so that a second one is not started over it.
 */
#include "mechanics/auto_spawn/auto_spawn_box.hpp"

#include "mechanics/producers/board_boxes.hpp"

namespace qb::GIBox {

// Periods already over become charges first, and the countdown resumes only if they leave the box
// short of full.
void AutoSpawn::AtAttach() {
    FixDataIn_1_2_0();
    CreditAbsence(Data().timerActive);
    if (!Data().timerActive) return;
    AddAmount(ChargesOf(TakePeriods(Data().spawnTimer)));
    Data().timerActive = !IsMaxAmount();
    if (Data().timerActive) StartTweenTimer(Data().spawnTimer);
}

// That version could save an empty producer without a timer, which would have stayed empty for good.
void AutoSpawn::FixDataIn_1_2_0() {
    if (Data().timerActive || Amount() != 0 || !Data().GetMainTimer()->IsCompleted()) return;
    Data().contains = Config().maxAmount;
    Data().spawnTimer = TimeMaster::DefaultTimer();
}

void AutoSpawn::AddAmount(int toAdd) {
    const bool wasVisible = IsTimerVisible();
    // The sum saturates before the cap, so a huge refill cannot wrap round: 4 plus 3 with a
    // maxAmount of 5 gives 5. A throw passes -1.
    Data().contains = std::min(SaturatingAdd(Amount(), toAdd), Config().maxAmount);
    if (IsTimerVisible() != wasVisible) OnTimerActiveChange(IsTimerVisible());
    ValidateEffect();
}

void AutoSpawn::ProduceWhenAllowed() {
    if (Parent()->AllowInteraction(ModuleType())) return TryProduce();
    m_IsWaitingForUnblock = true;
    Parent()->OnBlockInteractionChange.Subscribe(this, &AutoSpawn::AtItemInteractionChange);
    Parent()->OnModuleRemoved.Subscribe(this, &AutoSpawn::AtItemInteractionChange);
}

void AutoSpawn::AtItemInteractionChange() {
    // Either of two events may report the unblocking; the flag, cleared on first use, lets just
    // one of them produce.
    if (Parent()->AllowInteraction(ModuleType()) && std::exchange(m_IsWaitingForUnblock, false)) TryProduce();
}

void AutoSpawn::TryProduce() {
    const Ref<GameItem> producer = Parent();
    if (Amount() <= 0 || !IsOnBoard(producer)) return;
    const auto field = GIMaster::Field();
    int thrown = 0;
    for (const Point tile : field->GetEmptyTilesDonut(producer->Coordinates())) {
        // An item thrown just now may be a producer itself, and have taken the tile.
        if (Amount() == 0 || field->IsPointBusy(tile)) continue;
        const ItemPattern drop = Weights::GetWeightObject(Config().spawnPool);
        // The charge is spent before the item is created, so code that runs during the creation
        // sees the reduced amount.
        AddAmount(-1);
        CreateFlying(*drop, tile, producer->Position());
        ++thrown;
    }
    // With 3 charges and 2 free tiles, 1 is left and the box waits. This comes before the early
    // return so that a box that found no tile at all waits too.
    m_IsWaitingForRoom = Amount() > 0;
    if (thrown == 0) return;
    if (!Data().timerActive) StartDefaultTimer();
    OnProduced();
    CheckDestruction();
}

void AutoSpawn::CheckDestruction() const {
    if (Amount() != 0 || Config().destroyType == GIDestroyType::None) return;
    // Removal comes first, to free the tile for the result.
    GIMaster::Field()->RemoveItem(Parent());
    if (Config().destroyType == GIDestroyType::Transform) {
        CreateInPlace(*Config().destroyResult, Parent()->Coordinates());
    }
}

// After a stall or the machine's sleep, more than one period may have ended.
void AutoSpawn::AtCountdownEnd() { Data().spawnTimer->PeriodsCount() > 1 ? SkipTime(0) : StopTimer(); }

void AutoSpawn::StopTimer() {
    Data().timerActive = false;
    CompleteCountdown();
    AtBoxTimerComplite();
}

void AutoSpawn::AtBoxTimerComplite() {
    AddAmount(Config().restoreAmount);
    TryProduce();
    // TryProduce may have started the next period already, hence the look at the flag.
    if (!IsMaxAmount() && !Data().timerActive) StartDefaultTimer();
}

void AutoSpawn::SkipTime(float seconds) {
    // Once it is full and has no room, further periods change nothing.
    for (int periods = TakePeriods(Data().spawnTimer, seconds); periods > 0; --periods) {
        AddAmount(Config().restoreAmount);
        TryProduce();
        // The last throw may have used up the charges and removed the producer.
        if (!IsOnBoard(Parent())) return;
        if (IsMaxAmount()) return StopTimer();
    }
    StartTweenTimer(Data().spawnTimer);
}

int AutoSpawn::SpeedUpPrice() const {
    // At most one period is paid for: 90 seconds left on a 60-second period cost as much as 60.
    return CalculateLib::SpeedUpPrice(Config().secPrice, std::min(TimeLeft(), Config().restoreTime));
}

RewindResult AutoSpawn::RewindTime(float seconds) {
    // Read before StopTimer, which may start a new period. With 40 seconds left, a rewind of 100
    // ends the period and hands back 60.
    const float timeLeft = TimeLeft();
    if (seconds > timeLeft) {
        StopTimer();
        return {seconds - timeLeft, false};
    }
    StartTweenTimer(AdvancedTimer(*Data().spawnTimer, seconds));
    return {};
}

} // namespace qb::GIBox

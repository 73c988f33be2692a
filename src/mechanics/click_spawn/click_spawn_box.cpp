/*
 * Keeps the charges, the drop queue and the refill countdown of a tapped producer. Spending a
 * charge starts the countdown; when it ends, the periods that have passed on the stored timer are
 * turned into charges, and the next period starts unless the producer is full. Attaching the box
 * and skipping time credit periods in the same way. These paths share the charge count, spawnTimer
 * and timerActive, so the flag is set again after each credit.
 */
#include "mechanics/click_spawn/click_spawn_box.hpp"

#include "board/field/play_type_master.hpp"
#include "content/resources/balance_master.hpp"
#include "economy/profile/room_numbers.hpp"

namespace qb::GIBox {
namespace {

// The first rooms refill faster. The constants sheet may say otherwise.
constexpr float kFirstRoomBoost = 0.02222f;
constexpr float kSecondRoomBoost = 0.04444f;
constexpr float kThirdRoomBoost = 0.08888f;

} // namespace

void ClickSpawn::AtAttach() {
    CreditAbsence(Data().timerActive);
    if (!Data().timerActive) {
        if (IsTimerCanBeStarted()) StartTweenTimer(GetFullTimer(0));
        return;
    }
    const int periods = TakePeriods(Data().spawnTimer);
    if (Config().canRestore) {
        // Written directly, because AddAmount would replace the gain with the drop queue's next
        // group. The sum saturates before it is capped, so a very long absence cannot overflow it.
        Data().contains = std::min(SaturatingAdd(Amount(), ChargesOf(periods)), Config().maxAmount);
        if (IsMaxAmount()) ResetAmountAdsCharge();
    }
    Data().timerActive = IsTimerCanBeStarted();
    // Goes on with the stored timer, not a full one, so the part of the period already waited
    // still counts.
    if (Data().timerActive) StartTweenTimer(Data().spawnTimer);
}

void ClickSpawn::AddAmount(int toAdd) {
    // Only a real gain uses up a group. Spending passes -1 and a refill step with no finished
    // period passes 0, and neither may touch the queue.
    if (toAdd > 0 && Data().dropQueue) toAdd = TakeQueuedAmount();
    Data().contains = std::max(std::min(SaturatingAdd(Amount(), toAdd), Config().maxAmount), 0);
    ValidateEffect();
    OnTimerActiveChange(Amount() == 0 && Config().canRestore);
    if (IsMaxAmount()) ResetAmountAdsCharge();
}

int ClickSpawn::TakeQueuedAmount() {
    auto& groups = Data().m_DropQueueAmount;
    // With groups of 3 and 2, the first gain is 3 and the next 2; after that a gain is the queue's
    // whole length. The queue is read unchecked here, so the caller must know that it exists.
    if (!groups || groups->empty()) return static_cast<int>(Data().dropQueue->size());
    const int amount = groups->front();
    groups->erase(groups->begin());
    return amount;
}

void ClickSpawn::SpendCharge() {
    AddAmount(-1);
    // Without the HasCountdown test, every tap would start the period over and put off the refill.
    if (IsTimerCanBeStarted() && !HasCountdown()) StartTweenTimer(GetFullTimer(0));
}

ItemPattern ClickSpawn::GetFromDropQueue() {
    auto& queue = Data().dropQueue;
    ItemPattern head;
    if (queue && !queue->empty()) {
        head = queue->front();
        queue->erase(queue->begin());
    }
    // An emptied queue is removed, because AddAmount would go on taking its gains from it, and
    // with no groups left those would be 0.
    if (queue && queue->empty()) queue.reset();
    return head;
}

void ClickSpawn::ReturnToDropQueue(const GIData& item) {
    auto& queue = Data().dropQueue;
    // GetFromDropQueue removes the queue along with its last item, so it may have to be made again
    // here.
    if (!queue) queue.emplace();
    queue->insert(queue->begin(), item.Copy());
}

// The countdown runs on frame time, and so falls behind the stored timer while the device sleeps.
void ClickSpawn::AtTimerTick(const TimerStatus& status) {
    Producer::AtTimerTick(status);
    if (Data().spawnTimer->IsCompleted()) StopTimer();
}

void ClickSpawn::AtBoxTimerComplite() {
    if (!Config().canRestore) return;
    const bool wasRunning = Data().timerActive;
    const int periods = wasRunning ? TakePeriods(Data().spawnTimer) : 0;
    AddAmount(ChargesOf(periods));
    Data().timerActive = !IsMaxAmount();
    if (!Data().timerActive) return StopCountdown();
    // Carries the unfinished period over. With periods of 60 seconds and 150 passed, two are
    // credited and the next timer starts 30 seconds in.
    StartTweenTimer(GetFullTimer(wasRunning ? Data().spawnTimer->Passed() : 0));
}

void ClickSpawn::StopTimer() {
    if (!Config().canRestore) return;
    CompleteCountdown();
    AtBoxTimerComplite();
}

void ClickSpawn::SkipTime(float seconds) {
    AddAmount(ChargesOf(TakePeriods(Data().spawnTimer, seconds)));
    Data().timerActive = !IsMaxAmount();
    const auto charges = fmt::format("{} in {} charges {}/{}", Parent()->Key(), Parent()->Coordinates().ToString(),
                                     Amount(), Config().maxAmount);
    if (Data().timerActive) {
        Log::Info("{} time left {}", charges, TimeLeft());
        StartTweenTimer(Data().spawnTimer);
    } else {
        // timerActive is already false, so the refill step credits no further period and just
        // stops the countdown.
        StopTimer();
        Log::Info("{}", charges);
    }
}

RewindResult ClickSpawn::RewindTime(float seconds) {
    const RefTimer& timer = *Data().spawnTimer;
    // The time until full is what is left of this period plus the whole ones after it. With 3
    // periods of 60 seconds to go and 20 left in the current one it is 140, so a rewind of 200
    // uses 140 and hands back 60.
    const float toFull = timer.TotalTime() * static_cast<float>(GetPeriods() - 1) + timer.TimeLeft();
    StartTweenTimer(AdvancedTimer(timer, std::min(seconds, toFull)));
    return seconds > toFull ? RewindResult{seconds - toFull, false} : RewindResult{};
}

int ClickSpawn::GetPeriods() const {
    const int missing = Config().maxAmount - Amount();
    // Guards the division below; a producer that restores nothing per period counts as one period
    // from full. Otherwise the count rounds up: 5 missing at 2 a period takes 3.
    if (Config().restoreAmount == 0) return missing > 0 ? 1 : 0;
    return missing / Config().restoreAmount + (missing % Config().restoreAmount > 0 ? 1 : 0);
}

std::shared_ptr<RefTimer> ClickSpawn::GetFullTimer(float remainder) const {
    // A start moved into the past makes the timer begin with the remainder already passed. The
    // room's share scales the length: 900 seconds at 0.04444 become about 40.
    return TimeMaster::GetRefTimer(Config().restoreTime * CalculateRoomBoost(),
                                   TimeMaster::Now().AddSeconds(-remainder));
}

float ClickSpawn::CalculateRoomBoost() {
    if (PlayTypeMaster::IsEventsType()) return 1;
    const auto constants = BalanceMaster::GetConstantsConfig();
    switch (RoomNumbers::Current().last) {
        case 0: return constants->GetFloat("FirstRoomSpeedUp", kFirstRoomBoost);
        case 1: return constants->GetFloat("SecondRoomSpeedUp", kSecondRoomBoost);
        case 2: return constants->GetFloat("ThirdRoomSpeedUp", kThirdRoomBoost);
        default: return 1;
    }
}

} // namespace qb::GIBox

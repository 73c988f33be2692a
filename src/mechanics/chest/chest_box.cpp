/*
 * Takes a chest from closed through opening to opened, and limits what can be done with it at each
 * stage. Starting, skipping and rewinding go through BeginOpening while time is left, and through
 * FinishOpening when it ends early.
 */
#include "mechanics/chest/chest_box.hpp"

namespace qb::GIBox {

void Chest::AtAttach() {
    CreditAbsence(IsOpening());
    if (!IsOpening()) return;
    // A chest whose timer ended before it was attached becomes opened right here, without a
    // countdown.
    if (!Data().openTimer->IsCompleted()) return BeginOpening(Data().openTimer);
    Data().isOpeningNow = false;
    Data().opened = true;
}

void Chest::BeginDefaultOpening() { BeginOpening(TimeMaster::GetRefTimer(Config().TimeToOpen())); }

void Chest::BeginOpening(std::shared_ptr<RefTimer> timer) {
    Data().openTimer = std::move(timer);
    Data().isOpeningNow = true;
    RunMainTimer();
    OnTimerActiveChange(true);
}

void Chest::SkipTime(float seconds) {
    const auto timer = AdvancedTimer(*Data().openTimer, seconds);
    if (timer->IsCompleted()) return FinishOpening();
    BeginOpening(timer);
}

void Chest::FinishOpening() {
    // The state changes first, so whoever is notified below already sees an opened chest.
    Data().isOpeningNow = false;
    Data().opened = true;
    CompleteCountdown();
    OnBlockInteractionChange();
    OnBlockActionChange();
}

int Chest::SpeedUpPrice() const {
    return Data().m_freeChest ? 0 : CalculateLib::SpeedUpPrice(Config().priceMul, TimeLeft());
}

RewindResult Chest::RewindTime(float seconds) {
    const float timeLeft = TimeLeft();
    // With 100 seconds against 60 left, the chest opens and 40 are returned.
    if (seconds > timeLeft) {
        FinishOpening();
        return {seconds - timeLeft, false};
    }
    BeginOpening(AdvancedTimer(*Data().openTimer, seconds));
    return {};
}

ModuleFilter Chest::InteractionsFilter() const {
    if (Data().opened) return {FilterType::Black, {GIModuleType::Merge}};
    // A closed chest can merge; once it is opening, it takes rewinds instead.
    return {FilterType::White, {GIModuleType::Chest, IsOpening() ? GIModuleType::Rewind : GIModuleType::Merge}};
}

ModuleFilter Chest::ActionsFilter() const {
    if (Data().opened) return ModuleFilter::Empty();
    return {FilterType::White, {GIModuleType::Chest, IsOpening() ? GIModuleType::Ads : GIModuleType::Sell}};
}

} // namespace qb::GIBox

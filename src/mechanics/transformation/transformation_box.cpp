/*
 * Runs an item's countdown according to the tile under it and swaps the item when time is up. The
 * placement test chooses between starting and freezing, which convert between a live timer and a
 * plain number of seconds left. The countdown's end and a rewind longer than the time left both
 * finish through StopTimer.
 */
#include "mechanics/transformation/transformation_box.hpp"

#include "mechanics/producers/board_boxes.hpp"
#include "mechanics/special_tiles/tile_special_mechanics_controller.hpp"

namespace qb::GIBox {

bool Transformation::AbleToBeingHere(SpecialTileLogic logic) {
    using enum SpecialTileLogic;
    if (Config().typeTransformation == TypeTransformation::None) return true;
    // A refusal returns before the timer is touched, so it keeps the state that the last accepted
    // tile gave it.
    if (logic == (IsGarbage() ? Freezer : Trashcan)) return false;
    if (logic == (IsGarbage() ? Trashcan : None)) {
        StartTimer();
    } else {
        FreezeTimer();
    }
    return true;
}

void Transformation::ValidateAbleToBeingHere() {
    TileSpecialMechanicsController::Instance()->ValidateSpecialTiles(Parent(), Parent()->Coordinates());
}

void Transformation::StartTimer() {
    // A timer that is already running is kept, so testing the same tile again costs or gains no
    // time.
    if (!Data().Activated()) Data().lifeTimer = TimerWithSecondsLeft(ToInt(Data().m_leftTime));
    StartCountdown(Data().lifeTimer);
    OnTimerActiveChange(true);
}

void Transformation::FreezeTimer() {
    // Read before the timer is dropped, because without one Timeleft falls back to this very
    // field. Freezing twice is therefore harmless to the value.
    Data().m_leftTime = Data().Timeleft();
    Data().lifeTimer = nullptr;
    StopCountdown();
    OnTimerActiveChange(false);
}

std::shared_ptr<RefTimer> Transformation::TimerWithSecondsLeft(int seconds) const {
    const auto length = static_cast<float>(Config().transformationTime);
    // The full length is kept and the start is moved: with a length of 100 and 30 seconds left,
    // the timer began 70 seconds ago.
    return TimeMaster::GetRefTimer(length, TimeMaster::Now().AddSeconds(seconds - static_cast<double>(length)));
}

int Transformation::SpeedUpPrice() const {
    return Data().Activated() ? CalculateLib::SpeedUpPrice(Config().secPrice, Data().Timeleft()) : 0;
}

// With 50 seconds left, a rewind of 80 finishes the item and hands back 30. One of exactly 50 is
// spent, and the item is replaced when the restarted countdown ends.
RewindResult Transformation::RewindTime(float seconds) {
    const float left = std::max(Data().Timeleft(), 0.0f);
    if (seconds > left) {
        StopTimer();
        return {.secondsLeft = seconds - left, .toDestroy = false};
    }
    Data().lifeTimer = TimerWithSecondsLeft(ToInt(left) - ToInt(seconds));
    StartCountdown(Data().lifeTimer);
    return {};
}

void Transformation::StopTimer() {
    CompleteCountdown();
    DestructionGameItem();
}

void Transformation::DestructionGameItem() const {
    const Ref<GameItem> result = SwapInPlace(Parent(), *Config().destroyResult);
    if (IsOnBoard(result)) result->DoCreate();
}

} // namespace qb::GIBox

/*
 * Keeps a countdown and its stored timer in step while sources speed it up. A change to the source
 * list recomputes one multiplier, which the countdown takes as its time scale, and each tick then
 * books the gain over real time as skipped seconds. The snapshot of the sources serves both that
 * sum and the later reckoning of time away.
 */
#include "mechanics/timers/speed_up_unit.hpp"

#include "framework/time/time_master.hpp"

namespace qb {
namespace {

// The list must not be empty, because the result of the search is dereferenced. Of equal
// multipliers the first wins.
const SpeedUpSourceInfo& Strongest(const std::vector<SpeedUpSourceInfo>& sources) {
    return *std::ranges::max_element(sources, {}, &SpeedUpSourceInfo::multiplier);
}

} // namespace

void SpeedUpUnit::SetTweenTimer(const std::shared_ptr<TweenTimer>& countdown) {
    // AtTick writes to the cached countdown's timer, so ticks still arriving from the old one
    // would credit the new one.
    if (m_CachedTweenTimer) m_CachedTweenTimer->TickCallback.UnsubscribeAll(this);
    m_CachedTweenTimer = countdown;
    if (!countdown) return;
    countdown->SetTimeScale(m_CurrentSpeedUpValue);
    countdown->TickCallback.Subscribe(this, &SpeedUpUnit::AtTick);
}

void SpeedUpUnit::AddSpeedUpSource(const Ref<ISpeedUpSource>& source) {
    if (std::ranges::count(m_SpeedUpSources, source) == 0) m_SpeedUpSources.push_back(source);
    ValidateSpeedUpMultiplyer();
}

void SpeedUpUnit::RemoveSpeedUpSource(const Ref<ISpeedUpSource>& source) {
    std::erase(m_SpeedUpSources, source);
    ValidateSpeedUpMultiplyer();
}

void SpeedUpUnit::RemoveSpeedUpSourcesWithKey(const std::string& key) {
    std::erase_if(m_SpeedUpSources, [&](const auto& source) { return !source || source->SpeedUpInfo().key == key; });
    ValidateSpeedUpMultiplyer();
}

SpeedUpUnitData SpeedUpUnit::GetSave() const {
    SpeedUpUnitData save{.becomesOffline = RefDateTime::Now()};
    for (const auto& source : m_SpeedUpSources) {
        if (!source) continue;
        const SpeedUpSourceInfo info = source->SpeedUpInfo();
        save.sources[info.key].push_back(info);
    }
    return save;
}

// Only the surplus over real time counts: a multiplier of 3 that lasted 60 of 100 seconds away
// gives (3 - 1) * 60 = 120. A blank snapshot has no sources and returns before its time is read.
float SpeedUpUnit::GetOfflineTimeSkipped(const SpeedUpUnitData& save) {
    const auto* teslas = save.sources.Find(kTeslaSourceKey);
    if (!teslas || teslas->empty()) return 0;
    const SpeedUpSourceInfo& tesla = Strongest(*teslas);
    const DateTime now = TimeMaster::Now();
    const DateTime end = tesla.endTime.IsDefault() ? now : std::min(tesla.endTime.Value(), now);
    const auto seconds = static_cast<float>((end - save.becomesOffline.Value()).TotalSeconds());
    return std::max((tesla.multiplier - 1) * seconds, 0.0f);
}

void SpeedUpUnit::ValidateSpeedUpMultiplyer() {
    const SpeedUpUnitData present = GetSave();
    // The base of 1 is for an empty list only. Keys whose strongest sources give 2 and 3 make 5,
    // not 6.
    m_CurrentSpeedUpValue = present.sources.empty() ? 1 : 0;
    for (const auto& [key, sources] : present.sources) m_CurrentSpeedUpValue += Strongest(sources).multiplier;
    if (m_CachedTweenTimer) m_CachedTweenTimer->SetTimeScale(m_CurrentSpeedUpValue);
}

void SpeedUpUnit::AtTick(const TimerStatus& status) {
    const float speed = m_CurrentSpeedUpValue;
    if (speed == 1 || speed <= 0) return;
    // Delta is taken as already scaled: at speed 3, a delta of 3 holds one real second, so 3 * 2 /
    // 3 = 2 are skipped. A timer of another class makes the cast throw.
    dynamic_cast<RefSkipableTimer&>(*m_CachedTweenTimer->Timer()).skipped += status.Delta() * (speed - 1) / speed;
}

} // namespace qb

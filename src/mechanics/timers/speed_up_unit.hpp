#pragma once

#include "board/model/speed_up_data.hpp"
#include "framework/time/tween_timer.hpp"

namespace qb {

/// Something that makes the countdowns near it run faster.
class ISpeedUpSource {
public:
    virtual SpeedUpSourceInfo SpeedUpInfo() const = 0;

protected:
    ~ISpeedUpSource() = default;
};

/// The key of the only sources that go on working while the game is closed.
inline const std::string kTeslaSourceKey = "Tesla";

/// Runs one box's countdown at the speed that its sources give, and writes the seconds gained into the countdown's
/// stored timer, so that the two keep pace.
class SpeedUpUnit : public Object {
public:
    /// Follows this countdown from now on. Its timer must be skippable.
    void SetTweenTimer(const std::shared_ptr<TweenTimer>& countdown);

    // Sources. Adding one twice changes nothing.
    void AddSpeedUpSource(const Ref<ISpeedUpSource>& source);
    void RemoveSpeedUpSource(const Ref<ISpeedUpSource>& source);
    void RemoveSpeedUpSourcesWithKey(const std::string& key);
    /// The sum over the keys of each key's strongest source; 1 without any.
    float CurrentSpeedUpValue() const { return m_CurrentSpeedUpValue; }

    // Time away.
    SpeedUpUnitData GetSave() const;
    /// What the strongest saved Tesla has gained since the snapshot; never negative.
    static float GetOfflineTimeSkipped(const SpeedUpUnitData& save);

private:
    void ValidateSpeedUpMultiplyer();
    void AtTick(const TimerStatus& status);

    std::vector<Ref<ISpeedUpSource>> m_SpeedUpSources;
    std::shared_ptr<TweenTimer> m_CachedTweenTimer;
    float m_CurrentSpeedUpValue = 1;
};

} // namespace qb

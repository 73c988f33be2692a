#pragma once

#include "board/model/play_type.hpp"
#include "content/resources/holidays.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

struct PlayTypeData : BaseData {
    /// Starts from the preference in which older versions kept it.
    PlayTypeData();

    PlayType _playType;

    DESCRIBE(PlayTypeData, (BaseData), _playType)
};

/// Knows which board the player is on. Its record is loaded before all others.
class PlayTypeMaster : public Controller<PlayTypeMaster>, public DataController<PlayTypeData> {
public:
    /// The story, in a scene without this controller.
    static PlayType CurrentPlayType();
    static bool IsStoryType() { return CurrentPlayType() == PlayType::story; }
    static bool IsEventsType() { return CurrentPlayType() == PlayType::events; }
    static bool IsHolidaysType() { return CurrentPlayType() == PlayType::holiday; }

    // The scene switch that follows saves the change.
    static void SetStory() { Set(PlayType::story); }
    static void SetEvent() { Set(PlayType::events); }
    static void SetHoliday() { Set(PlayType::holiday); }

    /// The room scene finds out which holiday runs, and the board reads it here. It lasts for the run.
    static Holidays CurrentHoliday();
    static void SetCurrentHoliday(Holidays holiday);
    /// Where the current holiday stands, as the room scene found it; `None` until it looks, and on a fresh run.
    static HolidayStatus CurrentHolidayStatus();
    static void SetCurrentHolidayStatus(HolidayStatus status);
    /// Seconds until the current holiday ends on the game clock; 0 without one, and once it is over.
    static float CurrentHolidayTimeLeft();
    /// When the current holiday ends on the game clock; nothing without one.
    static std::optional<DateTime> CurrentHolidayEnd();
    static void SetCurrentHolidayEnd(std::optional<DateTime> end);

private:
    static void Set(PlayType playType);

    DESCRIBE(PlayTypeMaster, (Component, DataController<PlayTypeData>))
};

/// Sends a player who left in holiday play back to the story. Steps run at every scene's load, so no scene uses it.
class PlayTypeMasterBrige : public BinaryBrigeConfig {
public:
    std::shared_ptr<BaseData> Brige(std::shared_ptr<BaseData> data) override;

    DESCRIBE(PlayTypeMasterBrige, (BinaryBrigeConfig))
};

} // namespace qb

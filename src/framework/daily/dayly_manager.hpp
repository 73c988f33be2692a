#pragma once

#include "framework/daily/daily_info.hpp"
#include "framework/time/had_periods.hpp"

/// A set of dailies that a new one replaces whenever a period has passed since the last check. It knows nothing of the
/// game: the clock, the stored start of the period, the stored dailies and the making of new ones are its seams.
namespace qb::Daily {

class ITimeRequest {
public:
    virtual ~ITimeRequest() = default;
    virtual DateTime GetTimeNow() = 0;
};

/// The device's own clock. The game's dailies read the game clock instead.
class LocalTimeRequest : public ITimeRequest {
public:
    DateTime GetTimeNow() override { return Clock::LocalNow(); }
};

class IDateSaver {
public:
    virtual ~IDateSaver() = default;
    virtual void Save(DateTime date) = 0;
    virtual DateTime Load() = 0;
    /// The half-days checked, where the store keeps them; without them a clock set back only delays the next period.
    /// A store of a record that knew only its last check counts every half-day up to that one as checked.
    virtual HadPeriods* Had() { return nullptr; }
};

class IDailySaver {
public:
    virtual ~IDailySaver() = default;
    virtual void Save(const DailyInfoList& dailies) = 0;
    virtual DailyInfoList Load() = 0;
};

class IDaylyFactory {
public:
    virtual ~IDaylyFactory() = default;
    virtual DailyInfoList GetNewDaily() = 0;
};

class ITimeManager {
public:
    virtual ~ITimeManager() = default;
    /// From the start of the half-day of the stored date to now; negative while that date lies ahead. With a store of
    /// the half-days, from the latest half-day had at now or before it: a clock set back, or put right after a jump
    /// ahead, makes the next set when it reaches a half-day still to come, and none in one had.
    virtual int SecondsPassedCount() = 0;
    virtual void SetResetDayToToday() = 0;
};

/// Reads the clock once: one manager sees one present moment for its whole life.
class TimeManager : public ITimeManager {
public:
    TimeManager(std::shared_ptr<ITimeRequest> timeRequest, std::shared_ptr<IDateSaver> dateSaver)
        : m_TimeRequest(std::move(timeRequest)), m_DateSaver(std::move(dateSaver)) {}

    int SecondsPassedCount() override;
    /// Stores now, to the second, and counts its half-day as had. Without a store of the half-days, a stored date
    /// ahead of now is kept: a clock set back only delays the next period.
    void SetResetDayToToday() override;

    DateTime Today();
    /// 00:00 or 12:00 of the date's day, whichever came last.
    static DateTime HalfDayFloor(DateTime date);

private:
    std::shared_ptr<ITimeRequest> m_TimeRequest;
    std::optional<DateTime> m_Today;
    std::shared_ptr<IDateSaver> m_DateSaver;
};

class IDailyManager {
public:
    virtual ~IDailyManager() = default;
    /// True when it made a new set.
    virtual bool CheckNewDaily() = 0;
    /// The open dailies of the last check, in their set's order.
    virtual DailyInfoList GetListDailyes() const = 0;
    virtual void CompleteDaily(const std::string& name) = 0;
    /// False for a name that is not tracked.
    virtual bool IncreaseDailyCount(const std::string& name, int count) = 0;
};

class DaylyManager : public IDailyManager {
public:
    /// The factory is asked `maxDailyCount` times for each new set; the period is in seconds.
    DaylyManager(std::shared_ptr<ITimeManager> timeManager, int maxDailyCount, int maxTimeFactorSeconds,
                 std::shared_ptr<IDaylyFactory> daylyFactory, std::shared_ptr<IDailySaver> dailySaver);

    /// Every check, with a new set or without, moves the period's start to now.
    bool CheckNewDaily() override;
    DailyInfoList GetListDailyes() const override;
    void CompleteDaily(const std::string& name) override;
    bool IncreaseDailyCount(const std::string& name, int count) override;

    /// Until the period's end.
    int GetLeftSecond() const;

private:
    DailyInfoList Tracked() const;

    std::shared_ptr<ITimeManager> m_TimeManager;
    std::shared_ptr<IDailySaver> m_DailySaver;
    std::shared_ptr<IDaylyFactory> m_DaylyFactory;
    int m_MaxDailyCount = 3;
    int m_MaxTimeFactor = 43200;
    /// The first daily of a name is the one tracked.
    OrderedMap<std::string, std::shared_ptr<IDailyInfo>> m_Dailies;
};

} // namespace qb::Daily

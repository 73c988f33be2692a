#pragma once

#include "framework/prelude.hpp"

namespace qb {
struct DailyBonusBaseData;
}

namespace qb::DailyBonus {

/// Where the cycle reads the time.
class ITimeRequest {
public:
    virtual ~ITimeRequest() = default;
    virtual DateTime GetTimeNow() const = 0;
};

/// Where the cycle keeps the day it started on.
class IDateSaver {
public:
    virtual ~IDateSaver() = default;
    virtual void Save(DateTime date) = 0;
    virtual DateTime Load() = 0;
};

/// The game's clock, developer offset included.
class LocalDailyTimer : public ITimeRequest {
public:
    DateTime GetTimeNow() const override;
};

/// Keeps the start date twice, in the gift's record and in the preferences, in the clock's stored form, and trusts
/// the record's first: it is saved with what the days paid. A date before the game could have run, such as year 1,
/// counts as none. The preferences also keep the day paid last and its cohort, so that they hold the whole week.
class LocalDateSaver : public IDateSaver {
public:
    static constexpr std::string_view kKey = "DailyBonus.dateTime";
    static constexpr std::string_view kDayKey = "DailyBonus.day";
    static constexpr std::string_view kCohortKey = "DailyBonus.cohort";

    explicit LocalDateSaver(DailyBonusBaseData& record) : m_Record(record) {}

    void Save(DateTime date) override;
    /// Without a stored date, a day long past, which it then stores.
    DateTime Load() override;
    /// Nothing when neither copy holds a date.
    std::optional<DateTime> Stored() const;

    /// Copies the day paid last and its cohort to the preferences.
    void SaveDay() const;
    /// A record that was lost or damaged, and so is new, takes the week from the preferences' copy, when that holds
    /// a start; false when it does not. A copy of an older game, which has the start alone, goes on as if the day
    /// that is open now had been paid.
    bool RestoreWeek();

private:
    DailyBonusBaseData& m_Record;
};

/// When one day of the cycle may be claimed: from its gap after midnight of the start day, for one day.
struct DaysContainer {
    TimeSpan m_Gap;
    /// The same day repeats, measured from the moment it was claimed.
    bool m_IsCycleByMe = false;
    /// Missing the day ends the cycle; otherwise a late claim still counts.
    bool m_IsExactlyDay = true;
};

/// The days of a cycle, one after another, each in its own window.
class ICycleDailyBonusManager {
public:
    virtual ~ICycleDailyBonusManager() = default;

    /// Of the awaited day: -1 not yet open, 0 open, 1 missed (or past the last day).
    virtual int IsDayPassedSinceLastTrigger() const = 0;
    /// Moves on when the awaited day can be claimed; true when it was.
    virtual bool Next() = 0;
    virtual int GetCurrentContainerIndex() const = 0;
    virtual void SetDateStartPointByNow() = 0;
    /// Until the awaited day opens; negative once it is open.
    virtual float GetRemainingTime() const = 0;
    virtual void Reset() = 0;
    /// Opens every window one day earlier.
    virtual void ForceNext() = 0;
};

class CycleDailyBonusManager : public ICycleDailyBonusManager {
public:
    CycleDailyBonusManager(std::shared_ptr<ITimeRequest> timeRequest, std::shared_ptr<IDateSaver> dateSaver,
                           std::vector<DaysContainer> containers, bool isCycle, int startIndex);

    int IsDayPassedSinceLastTrigger() const override;
    bool Next() override;
    int GetCurrentContainerIndex() const override { return m_DaysContainersIterator; }
    void SetDateStartPointByNow() override;
    float GetRemainingTime() const override;
    void Reset() override;
    void ForceNext() override;

private:
    DateTime OpeningOf(const DaysContainer& container) const;
    int ContainersCount() const { return static_cast<int>(m_DaysContainers.size()); }

    std::shared_ptr<ITimeRequest> m_TimeRequest;
    std::shared_ptr<IDateSaver> m_DateSaver;
    std::vector<DaysContainer> m_DaysContainers;
    bool m_IsCycle;
    /// The day that the cycle waits for.
    int m_DaysContainersIterator;
};

} // namespace qb::DailyBonus

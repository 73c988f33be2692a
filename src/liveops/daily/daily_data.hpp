#pragma once

#include "board/model/gi_key.hpp"
#include "framework/daily/daily_info.hpp"
#include "framework/save/base_data.hpp"
#include "framework/time/had_periods.hpp"
#include "framework/time/ref_date_time.hpp"

namespace qb {

/// Where the generator found an item that a daily asks for.
enum class ItemFindIn { None = 0, Field = 1, Spawner = 2, Task = 3, Default = 9 };

/// One daily order: one item of a chain and level.
struct DailyTask : Object, IDailyInfo {
    static constexpr StoredName kStoredNames[]{
        {"collect", "Collect"}, {"max", "Max"}, {"writtenName", "Name"}, {"difficulty", "DayilyDifficulty"}};

    std::string ShortName;
    int Tier = 0;
    /// An ItemFindIn.
    int FindIn = 0;
    int collect = 0;
    int max = 1;
    /// Name() as the saved forms carry it for whoever reads them; the game never reads it back.
    std::string writtenName;
    DailyTaskDifficulty difficulty = DailyTaskDifficulty::None;

    static std::shared_ptr<DailyTask> Make(const GIKey& key, ItemFindIn findIn, DailyTaskDifficulty difficulty);

    /// The asked item's key in its text form.
    std::string Name() const override { return ShortName + std::to_string(Tier); }
    int Collect() const override { return collect; }
    void SetCollect(int value) override { collect = value; }
    int Max() const override { return max; }
    DailyTaskDifficulty DayilyDifficulty() const override { return difficulty; }
    GIKey Key() const { return {Tier, ShortName}; }

    DESCRIBE(DailyTask, (), ShortName, Tier, FindIn, collect, max, writtenName, difficulty)
};

using DailyTasks = std::vector<std::shared_ptr<DailyTask>>;

/// One set of daily orders.
struct DailyContainer {
    DailyTasks EasyTasks;
    DailyTasks ModerateTasks;
    DailyTasks HardTasks;

    DailyTasks& Of(DailyTaskDifficulty difficulty);
    const DailyTasks& Of(DailyTaskDifficulty difficulty) const;
    /// Easy, then medium, then hard.
    DailyInfoList All() const;

    DESCRIBE(DailyContainer, (), EasyTasks, ModerateTasks, HardTasks)
};

/// The last sets of daily orders, so that new ones avoid what was asked lately, and the time of the last check.
struct DailyBaseData : BaseData {
    static constexpr std::size_t kKeptSets = 3;

    /// Oldest first; the last is the set in play.
    std::vector<DailyContainer> LastDailies;
    /// A date older than any check, so that the first board makes a set at once.
    RefDateTime Time{DateTime::From({2021, 8, 1})};
    /// The half-days checked, so that a moved clock makes no set twice and withholds none.
    HadPeriods PeriodsHad;

    /// Drops the oldest of a full list.
    void AddDailyContainer(DailyContainer set);
    const DailyContainer* Current() const { return LastDailies.empty() ? nullptr : &LastDailies.back(); }
    /// Writes each task's name anew from its chain and level, whatever a saved form held.
    void RenameTasks();
    /// The set before the current one.
    const DailyContainer* Previous() const {
        return LastDailies.size() < 2 ? nullptr : &LastDailies[LastDailies.size() - 2];
    }

    DESCRIBE(DailyBaseData, (BaseData), LastDailies, Time, PeriodsHad)
};

/// A fallback item of the sheet: a chain and a level.
struct DailyObjective {
    std::string Name;
    int Tier = 0;
    int Count = 0;

    /// The text before the first digit is the chain, the rest the level. Without a chain both stay empty. Throws when
    /// the rest is no number.
    static DailyObjective FromCell(std::string_view text, int count);
};

/// The fallback items: by difficulty, then by column.
using DailyDefaults = std::map<DailyTaskDifficulty, std::map<int, std::vector<DailyObjective>>>;

namespace DailyTasksParser {

/// Each row gives one item to each of the three columns of its difficulty, and none to a column whose cell names no
/// chain.
DailyDefaults Parse(std::string_view sheet);

} // namespace DailyTasksParser
} // namespace qb

/*
 * Builds and keeps the sets of daily orders, and parses the fallback items for them. A set holds
 * its tasks in three lists by difficulty, and the record holds the recent sets with the newest at
 * the back. Sheet rows pass through the cell parser, which splits a text such as Tool12 into a
 * chain and a level, and are then grouped by difficulty and column.
 */
#include "liveops/daily/daily_data.hpp"

#include <charconv>

#include "content/csv/csv_master.hpp"

namespace qb {

REGISTER(DailyTask);
REGISTER(DailyBaseData);

// The written name is set last because it is put together from the chain and level: Tool and 4
// give Tool4. Progress starts at 0 of 1.
std::shared_ptr<DailyTask> DailyTask::Make(const GIKey& key, ItemFindIn findIn, DailyTaskDifficulty difficulty) {
    auto task = std::make_shared<DailyTask>();
    task->ShortName = key.collection;
    task->Tier = key.id;
    task->FindIn = static_cast<int>(findIn);
    task->difficulty = difficulty;
    task->writtenName = task->Name();
    return task;
}

DailyTasks& DailyContainer::Of(DailyTaskDifficulty difficulty) {
    // Casting const away is sound here, as this overload runs only on a container that is not
    // const.
    return const_cast<DailyTasks&>(std::as_const(*this).Of(difficulty));
}

const DailyTasks& DailyContainer::Of(DailyTaskDifficulty difficulty) const {
    switch (difficulty) {
        case DailyTaskDifficulty::easy: return EasyTasks;
        case DailyTaskDifficulty::medium: return ModerateTasks;
        case DailyTaskDifficulty::hard: return HardTasks;
        case DailyTaskDifficulty::None: break;
    }
    throw Error("a daily set has no tasks of difficulty {}", EnumName(difficulty));
}

DailyInfoList DailyContainer::All() const {
    DailyInfoList all;
    for (const DailyTasks* tasks : {&EasyTasks, &ModerateTasks, &HardTasks})
        std::ranges::copy(*tasks, std::back_inserter(all));
    return all;
}

void DailyBaseData::AddDailyContainer(DailyContainer set) {
    // With three sets A, B and C kept, adding D leaves B, C and D. Both steps can move the
    // elements, so pointers got earlier from Current() or Previous() must not be used afterwards.
    if (LastDailies.size() >= kKeptSets) LastDailies.erase(LastDailies.begin());
    LastDailies.push_back(std::move(set));
}

void DailyBaseData::RenameTasks() {
    for (const DailyContainer& set : LastDailies) {
        for (const auto* tasks : {&set.EasyTasks, &set.ModerateTasks, &set.HardTasks}) {
            for (const auto& task : *tasks) task->writtenName = task->Name();
        }
    }
}

DailyObjective DailyObjective::FromCell(std::string_view text, int count) {
    DailyObjective objective{.Count = count};
    const auto digit = std::ranges::find_if(text, [](char c) { return c >= '0' && c <= '9'; });
    // Tool without a level, 12 without a chain and an empty cell all end here, with no name, tier
    // 0 and the count kept.
    if (digit == text.end() || digit == text.begin()) return objective;
    const std::string_view level = text.substr(static_cast<std::size_t>(digit - text.begin()));
    int tier = 0;
    const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), tier);
    // The parse stops at the first character that is no digit, so the end is checked too: Tool4b
    // throws, as does a level too large for an int.
    if (error != std::errc() || end != level.data() + level.size()) throw Error("{} is no chain and level", text);
    objective.Name = std::string(text.substr(0, static_cast<std::size_t>(digit - text.begin())));
    objective.Tier = tier;
    return objective;
}

DailyDefaults DailyTasksParser::Parse(std::string_view sheet) {
    DailyDefaults defaults;
    for (const TableRow& row : CSVMaster::ParseCSV(sheet, TableLayout::WithColumnGroups()).Rows()) {
        auto& columns = defaults[row.GetValue<DailyTaskDifficulty>("Difficulty", "")];
        for (int column = 0; column < 3; ++column) {
            const std::string group = fmt::format("Objective{}", column + 1);
            DailyObjective objective = DailyObjective::FromCell(row.GetValue<std::string>(group, "Item"),
                                                                row.Number<int>(group, "Cnt", Ranges::kAtLeast0, 0));
            // A row with fewer objectives than columns leaves the rest out: an order for no chain can never be met.
            auto& items = columns[column];
            // The list above is created even when nothing is added, so a difficulty can be present
            // with empty columns. Columns count from 0 here: Objective1 is column 0.
            if (!objective.Name.empty()) items.push_back(std::move(objective));
        }
    }
    return defaults;
}

} // namespace qb

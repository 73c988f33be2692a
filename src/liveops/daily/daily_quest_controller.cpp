/*
 * Picks the items of the daily orders and records them as a new set. GetAllTask and Refresh both
 * go through MakeTasks, which gathers the chains to avoid, runs the recipe of the difficulty and
 * turns the finds into tasks. A recipe hands Draw a list of picks, and a pick is a list of sources
 * tried in order until one finds something. The sources hold the exclusion list by reference, so a
 * chain that Draw adds after one pick binds the next. The set is recorded last, because
 * ExclusionsFor still reads the outgoing one as current.
 */
#include "liveops/daily/daily_quest_controller.hpp"

#include "board/field/gi_master.hpp"
#include "board/model/gi_config_provider.hpp"
#include "liveops/daily/daily_data_controller.hpp"
#include "meta/orders/tasks_controller.hpp"

namespace qb {
namespace {

using enum GIModuleType;

/// Items with these are never asked for: they are not the player's to merge.
constexpr GIModuleType kRuledOut[]{Chest, Bubble, Joker, Locked, Special, AutoSpawn, ClickSpawn, Collect};

// A key without a config counts as not common, so a key that was worked out, such as one level
// below an objective, can be passed without checking that it exists.
bool IsCommon(const GIKey& key) {
    const GIConfigPtr config = GIConfigProvider::GetConfig(key);
    return config && config->isSimple;
}

// A module may sit on the item as a box, in its data or in its config, and one of the three is
// enough.
bool Has(const GameItem& item, GIModuleType type) {
    return item.HasBox(type) || item.Data()->HasModule(type) || item.Config()->HasModule(type);
}

bool IsExcluded(const std::vector<std::string>& exclude, const std::string& chain) {
    return std::ranges::count(exclude, chain) > 0;
}

// Takes the last config as the top of the chain, so it relies on rising order. An unknown or empty
// chain gives 0, which fails the reach tests.
int TopLevel(const std::string& chain) {
    const auto* chainConfigs = GIConfigProvider::AllConfigs().Find(chain);
    return chainConfigs && !chainConfigs->empty() ? chainConfigs->back()->Level() : 0;
}

} // namespace

REGISTER(DailyQuestController, Stage{PhaseC2, 300}, SceneBeanController{});

DailyContainer DailyQuestController::GetAllTask() {
    DailyContainer set;
    for (const DailyTaskDifficulty difficulty :
         {DailyTaskDifficulty::easy, DailyTaskDifficulty::medium, DailyTaskDifficulty::hard}) {
        // Nothing is recorded inside the loop, so the three difficulties see the same outgoing
        // set. Their exclusions are separate: an easy and a hard task may ask for the same chain.
        set.Of(difficulty) = MakeTasks(difficulty);
    }
    m_DailyDataController->AddDailyContainer(set);
    return set;
}

void DailyQuestController::Refresh(DailyTaskDifficulty difficulty) {
    const DailyContainer* current = m_DailyDataController->Data().Current();
    DailyContainer set = current ? *current : DailyContainer{};
    set.Of(difficulty) = MakeTasks(difficulty);
    m_DailyDataController->AddDailyContainer(std::move(set));
}

DailyTasks DailyQuestController::MakeTasks(DailyTaskDifficulty difficulty) {
    Exclusions exclude = ExclusionsFor(difficulty);
    std::vector<Found> items;
    switch (difficulty) {
        case DailyTaskDifficulty::easy: items = GetEasyTask(exclude); break;
        case DailyTaskDifficulty::medium: items = GetModerateTaskItems(exclude); break;
        case DailyTaskDifficulty::hard: items = GetHardTask(exclude); break;
        case DailyTaskDifficulty::None: break;
    }
    DailyTasks tasks;
    for (const Found& item : items) {
        // A pick that found nothing leaves no task, so a difficulty can end up with fewer tasks
        // than its recipe has picks.
        if (item) tasks.push_back(DailyTask::Make(item->Key, item->FindIn, difficulty));
    }
    return tasks;
}

// Reads the same difficulty in the current set and in the one before. Current tasks bar their
// chains unless they came from the sheet. Of the previous set, easy bars all chains, medium those
// not from the sheet, and hard one of these, drawn at random.
DailyQuestController::Exclusions DailyQuestController::ExclusionsFor(DailyTaskDifficulty difficulty) {
    const DailyBaseData& data = m_DailyDataController->Data();
    Exclusions exclude;
    const auto found = [](const auto& task) { return task->FindIn != static_cast<int>(ItemFindIn::Default); };
    if (const DailyContainer* last = data.Current()) {
        for (const auto& task : last->Of(difficulty)) {
            if (found(task)) exclude.push_back(task->ShortName);
        }
    }
    const DailyContainer* previous = data.Previous();
    if (!previous) return exclude;
    // A copy, so that the filter below leaves the recorded set as it is.
    DailyTasks earlier = previous->Of(difficulty);
    if (difficulty == DailyTaskDifficulty::easy) {
        for (const auto& task : earlier) exclude.push_back(task->ShortName);
        return exclude;
    }
    std::erase_if(earlier, std::not_fn(found));
    if (difficulty == DailyTaskDifficulty::medium) {
        for (const auto& task : earlier) exclude.push_back(task->ShortName);
    } else if (!earlier.empty()) {
        // Never the last of the earlier hard chains, when there are two or more.
        const int count = static_cast<int>(earlier.size());
        const int index = count == 1 ? 0 : m_Random.Range(0, count - 1);
        exclude.push_back(earlier[static_cast<std::size_t>(index)]->ShortName);
    }
    return exclude;
}

// The recipes. Each pick tries its sources in turn, then its column of the sheet; its chain is excluded from the picks
// after it.

std::vector<DailyQuestController::Found> DailyQuestController::Draw(DailyTaskDifficulty difficulty, Exclusions& exclude,
                                                                    const std::vector<std::vector<Source>>& picks) {
    std::vector<Found> items;
    for (int column = 0; const auto& sources : picks) {
        Found item;
        for (auto source = sources.begin(); !item && source != sources.end(); ++source) item = (*source)();
        // The column is the index of the pick, whichever sources were tried before: the second
        // pick reads column 1.
        if (!item) item = GetItemFromDefault(difficulty, column, exclude);
        // An empty find is kept too, so the result lines up with the picks; MakeTasks drops it.
        items.push_back(item);
        if (item) exclude.push_back(item->Key.collection);
        ++column;
    }
    return items;
}

std::vector<DailyQuestController::Found> DailyQuestController::GetEasyTask(Exclusions& exclude) {
    // Pick draws evenly, so the repeated 2 makes level 2 come two times in three.
    const std::vector<int> levels{2, 2, 3};
    // Filled by the first pick when a spawner supplies its item, empty when the board does. The
    // second pick leaves this spawner out, so the two orders do not both lean on one producer.
    Ref<GameItem> used;
    // Runs when the second pick does, after used is set; a list built beforehand would still hold
    // the first pick's spawner.
    const auto others = [&] {
        GameItemList spawners = GetSpawnersSortedDesc();
        if (used) std::erase(spawners, used);
        return spawners;
    };
    return Draw(DailyTaskDifficulty::easy, exclude,
                {
                    {[&] { return FindInFieldByEasyTask(exclude); },
                     [&] { return GetItemFromSpawners(GetSpawnersSortedDesc(), exclude, levels, &used); }},
                    {[&] { return GetItemFromSpawners(others(), exclude, levels, nullptr); }},
                });
}

std::vector<DailyQuestController::Found> DailyQuestController::GetModerateTaskItems(Exclusions& exclude) {
    // GetItemFromTasks asks for one level below the objective, so objectives of level 4 to 6 give
    // orders of level 3 to 5.
    return Draw(DailyTaskDifficulty::medium, exclude,
                {
                    {[&] { return GetItemFromTasks(4, 6, exclude); },
                     [&] {
                         // Searches the board from level 6 down to 4 and asks for one level more:
                         // a level 5 item gives an order for level 6. From a spawner the order is
                         // for level 5 two times in three, otherwise 6.
                         return GetItemFromFieldOrSpawnersWithPriority(exclude, 4, 6, {5, 5, 6}, 1);
                     }},
                    {[&] { return GetItemFromFieldOrSpawnersWithPriority(exclude, 4, 4, {4}, 0); }},
                });
}

std::vector<DailyQuestController::Found> DailyQuestController::GetHardTask(Exclusions& exclude) {
    // Objectives of level 8 to 10 give orders of level 7 to 9; those of level 7, tried next, give
    // level 6. The other picks have equal bounds and no raise, so they ask for exactly 6 and 5.
    return Draw(DailyTaskDifficulty::hard, exclude,
                {
                    {[&] { return GetItemFromTasks(8, 10, exclude); }, [&] { return GetItemFromTasks(7, 7, exclude); }},
                    {[&] { return GetItemFromFieldOrSpawnersWithPriority(exclude, 6, 6, {6}, 0); }},
                    {[&] { return GetItemFromFieldOrSpawnersWithPriority(exclude, 5, 5, {5}, 0); }},
                });
}

// The places.

GameItemList DailyQuestController::FindDailyItemsAtFieldByLevel(int minLevel, int maxLevel,
                                                                const Exclusions& exclude) const {
    GameItemList items = GIMaster::Field()->AllItems();
    std::erase_if(items, [&](const Ref<GameItem>& item) {
        const int level = item->Key().id;
        return item->IsRemovingNow() || level < minLevel || level > maxLevel || !item->Config()->isSimple ||
               IsExcluded(exclude, item->Key().collection) ||
               std::ranges::any_of(kRuledOut, [&](GIModuleType type) { return Has(*item, type); });
    });
    return items;
}

GameItemList DailyQuestController::FilteringList(GameItemList items) {
    // Leaves items whose config lets them merge, which matters when the caller asks for a level
    // above the item found. The modules are looked up in the config alone, unlike in Has.
    std::erase_if(items, [](const Ref<GameItem>& item) {
        const auto& config = *item->Config();
        const auto merge = config.GetModule<ModuleConfigs::Merge>();
        return !merge || !merge->canMerge || config.HasModule(Collect) || config.HasModule(AutoSpawn) ||
               !config.isSimple;
    });
    return items;
}

GameItemList DailyQuestController::GetSpawnersSortedDesc() {
    GameItemList spawners = GIMaster::Field()->FindAllOpenedSpawnerOnFieldAsGameItem();
    // Puts the highest key first, where FindItemInSpawners starts; spawners with equal keys keep
    // the field's order.
    std::ranges::stable_sort(spawners, [](const auto& a, const auto& b) { return a->Key() > b->Key(); });
    return spawners;
}

// Settles on the first spawner with a usable entry and does not look at the later ones. Callers
// take just the chain of the result and choose the level themselves, so the chain must go up to
// reachLevel.
std::optional<DailyQuestController::FromSpawner> DailyQuestController::FindItemInSpawners(const GameItemList& spawners,
                                                                                          int reachLevel,
                                                                                          const Exclusions& exclude) {
    for (const Ref<GameItem>& spawner : spawners) {
        const auto clickSpawn = spawner->Config()->GetModule<ModuleConfigs::ClickSpawn>();
        if (!clickSpawn) continue;
        std::vector<ItemPattern> pool;
        std::vector<int> entries;
        for (const auto& entry : clickSpawn->spawnPool) {
            const GIKey& key = entry.value->key;
            if (IsExcluded(exclude, key.collection) || !IsCommon(key)) continue;
            const int index = static_cast<int>(pool.size());
            pool.push_back(entry.value);
            // Such an entry stays in the pool but gets no index in entries, so it cannot be drawn.
            // IsCommon has already established that the config exists.
            if (TopLevel(key.collection) < reachLevel || entry.value->HasModule(Collect) ||
                GIConfigProvider::RequireConfig(key)->HasModule(Collect)) {
                continue;
            }
            // Weights are rounded up: 0.3 gives one copy and 2.5 gives three, so the second is
            // drawn three times in four. A weight of 0 gives none.
            for (int copy = 0; copy < CeilToInt(entry.weight); ++copy) entries.push_back(index);
        }
        if (entries.empty()) continue;
        return FromSpawner{pool[static_cast<std::size_t>(Pick(entries))]->key, spawner};
    }
    return std::nullopt;
}

DailyQuestController::Found DailyQuestController::GetItemFromSpawners(const GameItemList& spawners,
                                                                      const Exclusions& exclude,
                                                                      const std::vector<int>& levels,
                                                                      Ref<GameItem>* usedSpawner) {
    const auto found = FindItemInSpawners(spawners, 3, exclude);
    // Written on failure as well, so the caller is not left with a spawner from an earlier search.
    if (usedSpawner) *usedSpawner = found ? found->Spawner : Ref<GameItem>();
    if (!found) return std::nullopt;
    return DailyItem{{Pick(levels), found->Item.collection}, ItemFindIn::Spawner};
}

DailyQuestController::Found DailyQuestController::GetItemFromFieldOrSpawnersWithPriority(const Exclusions& exclude,
                                                                                         int minLevel, int level,
                                                                                         const std::vector<int>& levels,
                                                                                         int raise) {
    GameItemList candidates;
    // Stops at the highest level that has candidates: with bounds 4 and 6 and items at 4 and 5,
    // just those at 5 remain.
    for (int at = level; at >= minLevel && candidates.empty(); --at) {
        candidates = FindDailyItemsAtFieldByLevel(at, at, exclude);
    }
    // Lower levels are not tried again, even when none of these merges.
    candidates = FilteringList(std::move(candidates));
    if (!candidates.empty()) {
        const GIKey& key = Pick(candidates)->Key();
        return DailyItem{{key.id + raise, key.collection}, ItemFindIn::Field};
    }
    // The reach of 6 covers the highest level in the lists that the recipes pass, so the chain has
    // the level that Pick chooses.
    const auto found = FindItemInSpawners(GetSpawnersSortedDesc(), 6, exclude);
    if (!found) return std::nullopt;
    return DailyItem{{Pick(levels), found->Item.collection}, ItemFindIn::Spawner};
}

// Turns an objective of an active order into a daily for the item one level below it, trying high
// levels first. With objectives at 9 and 8 it asks for a level 8 item, or for level 7 if the first
// is not common.
DailyQuestController::Found DailyQuestController::GetItemFromTasks(int minLevel, int maxLevel,
                                                                   const Exclusions& exclude) {
    // The order is for one level less, so a minimum of 1 would reach down to level 0.
    if (minLevel <= 1) return std::nullopt;
    const Ref<TasksController> orders = TasksController::Instance();
    if (!orders) return std::nullopt;
    std::vector<GIKey> candidates;
    for (const auto& task : orders->ActiveTasks()) {
        for (const Objective& objective : task->Objectives) {
            const GIKey& key = objective.ItemKey();
            if (!IsExcluded(exclude, key.collection) && key.id >= minLevel && key.id <= maxLevel && IsCommon(key)) {
                // Repeats are kept, so a chain wanted by two objectives of the same level is twice
                // as likely as one wanted once.
                candidates.push_back(key);
            }
        }
    }
    for (int level = maxLevel; level >= minLevel; --level) {
        std::vector<GIKey> atLevel;
        std::ranges::copy_if(candidates, std::back_inserter(atLevel),
                             [level](const GIKey& key) { return key.id == level; });
        if (atLevel.empty()) continue;
        const GIKey lower{level - 1, Pick(atLevel).collection};
        if (IsCommon(lower)) return DailyItem{lower, ItemFindIn::Task};
    }
    return std::nullopt;
}

DailyQuestController::Found DailyQuestController::GetItemFromDefault(DailyTaskDifficulty difficulty, int column,
                                                                     const Exclusions& exclude) {
    const auto objective = m_DailyDataController->GetDefaultItem(difficulty, column, exclude);
    if (!objective) return std::nullopt;
    return DailyItem{{objective->Tier, objective->Name}, ItemFindIn::Default};
}

DailyQuestController::Found DailyQuestController::FindInFieldByEasyTask(const Exclusions& exclude) {
    const GameItemList candidates = FindDailyItemsAtFieldByLevel(2, 3, exclude);
    if (candidates.empty()) return std::nullopt;
    std::vector<int> entries;
    for (int index = 0; const Ref<GameItem>& item : candidates) {
        // Level 2 items get two entries and level 3 items one. Candidates of levels 2, 3, 2 give
        // 0, 0, 1, 2, 2, so each level 2 item has two chances in five.
        entries.insert(entries.end(), item->Key().id == 2 ? 2 : 1, index++);
    }
    return DailyItem{candidates[static_cast<std::size_t>(Pick(entries))]->Key(), ItemFindIn::Field};
}

} // namespace qb

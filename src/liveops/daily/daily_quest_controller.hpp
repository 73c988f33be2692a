#pragma once

#include <functional>

#include "board/field/game_item_controller.hpp"
#include "framework/startup/controller.hpp"
#include "liveops/daily/daily_data.hpp"

namespace qb {

class DailyDataController;

/// Makes the daily orders: two easy, two medium and three hard, each one item that the player can reach now. It looks
/// on the board, in what the producers there spawn and in the story orders, and falls back on the sheet. Within a
/// difficulty no chain is asked twice, and chains asked lately are avoided.
class DailyQuestController : public BaseController {
public:
    /// A new set, which becomes the record's current one.
    DailyContainer GetAllTask();
    /// Renews one difficulty of the current set; the new set keeps the very lists of the other two.
    void RefreshEasy() { Refresh(DailyTaskDifficulty::easy); }
    void RefreshMedium() { Refresh(DailyTaskDifficulty::medium); }
    void RefreshHard() { Refresh(DailyTaskDifficulty::hard); }
    void Refresh(DailyTaskDifficulty difficulty);

private:
    using Exclusions = std::vector<std::string>;
    struct DailyItem {
        GIKey Key;
        ItemFindIn FindIn = ItemFindIn::None;
    };
    using Found = std::optional<DailyItem>;
    /// One of the places that a pick may find its item in.
    using Source = std::function<Found()>;
    struct FromSpawner {
        GIKey Item;
        Ref<GameItem> Spawner;
    };

    /// The chains that a difficulty's new tasks avoid.
    Exclusions ExclusionsFor(DailyTaskDifficulty difficulty);
    DailyTasks MakeTasks(DailyTaskDifficulty difficulty);
    /// One item for each pick, or none where even the sheet has nothing.
    std::vector<Found> Draw(DailyTaskDifficulty difficulty, Exclusions& exclude,
                            const std::vector<std::vector<Source>>& picks);
    std::vector<Found> GetEasyTask(Exclusions& exclude);
    std::vector<Found> GetModerateTaskItems(Exclusions& exclude);
    std::vector<Found> GetHardTask(Exclusions& exclude);

    // The places that items come from. Each gives nothing when it finds nothing.
    GameItemList FindDailyItemsAtFieldByLevel(int minLevel, int maxLevel, const Exclusions& exclude) const;
    static GameItemList FilteringList(GameItemList items);
    static GameItemList GetSpawnersSortedDesc();
    std::optional<FromSpawner> FindItemInSpawners(const GameItemList& spawners, int reachLevel,
                                                  const Exclusions& exclude);
    Found GetItemFromSpawners(const GameItemList& spawners, const Exclusions& exclude, const std::vector<int>& levels,
                              Ref<GameItem>* usedSpawner);
    Found GetItemFromFieldOrSpawnersWithPriority(const Exclusions& exclude, int minLevel, int level,
                                                 const std::vector<int>& levels, int raise);
    Found GetItemFromTasks(int minLevel, int maxLevel, const Exclusions& exclude);
    Found GetItemFromDefault(DailyTaskDifficulty difficulty, int column, const Exclusions& exclude);
    Found FindInFieldByEasyTask(const Exclusions& exclude);

    template <class T>
    const T& Pick(const std::vector<T>& list) {
        return list.at(static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(list.size()))));
    }

    Inject<DailyDataController> m_DailyDataController;
    RandomStream m_Random{Random::Stream().Next()};

    DESCRIBE(DailyQuestController, (Component), m_DailyDataController)
};

} // namespace qb

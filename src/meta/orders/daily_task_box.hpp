#pragma once

#include "framework/daily/daily_info.hpp"
#include "meta/orders/task_box.hpp"

namespace qb {

class TasksController;
class TweenTimer;

/// The daily orders of one difficulty: an objective for each open daily, a chest for a reward, the period's countdown
/// and the offer to swap them for others.
class DailyTaskBox {
public:
    /// A daily whose name holds no level is left out, with a log.
    DailyTaskBox(const DailyInfoList& dailies, DailyTaskDifficulty difficulty, std::shared_ptr<TweenTimer> timer,
                 Ref<TasksController> controller);

    /// The daily chest of each difficulty; none for None.
    static std::optional<GIKey> GetRewardByDifficult(DailyTaskDifficulty difficulty);
    /// Every letter of the name makes the chain and every digit the level, wherever they stand.
    static std::optional<GIKey> ParseName(std::string_view name);

    DailyTaskDifficulty Difficulty() const { return m_DailyTaskDifficulty; }
    const GIDataList& Rewards() const { return m_Rewards; }
    const std::shared_ptr<TweenTimer>& PriodTimer() const { return m_PriodTimer; }
    /// Also with no objectives.
    bool ReadyToComplete() const { return std::ranges::all_of(Objectives, &Objective::IsCompleted); }

    /// Whether a swap is offered now.
    bool IsAvailableRefresh() const;
    /// Swaps them, after an advertisement, when that is still offered.
    void Refresh() const;

    std::vector<Objective> Objectives;

private:
    GIDataList m_Rewards;
    std::shared_ptr<TweenTimer> m_PriodTimer;
    Ref<TasksController> m_Controller;
    DailyTaskDifficulty m_DailyTaskDifficulty;
};

using DailyTaskBoxes = std::vector<std::shared_ptr<DailyTaskBox>>;

} // namespace qb

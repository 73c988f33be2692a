#pragma once

#include "engine/core/event.hpp"
#include "framework/daily/daily_info.hpp"
#include "framework/time/tween_timer.hpp"

namespace qb {

/// What the board's orders need of the daily orders' sets, which stand on the board: the open dailies of the current
/// period and its countdown.
class IDailySets {
public:
    /// The open dailies of the current set, easy first; empty outside story play.
    virtual const DailyInfoList& DailyInfos() const = 0;
    /// Shared by every daily order and row; replaced at each period end. Null outside story play.
    virtual const std::shared_ptr<TweenTimer>& PeriodTimer() const = 0;
    /// The countdown ran out and the next period is in place.
    virtual Event<>& OnPeriodEnd() = 0;
    /// Completes every open daily of that name and difficulty.
    virtual void CompliteDaily(const std::string& name, DailyTaskDifficulty difficulty) = 0;

protected:
    ~IDailySets() = default;
};

/// The swaps of a difficulty's dailies that a rewarded advertisement buys, a few times in each period.
class IDailySwaps {
public:
    /// The switch is on, an advertisement is ready and the period's limit is not reached. Each refusal is logged.
    virtual bool IsAvailableRefresh(DailyTaskDifficulty difficulty) = 0;
    /// After the advertisement: a new current set and one more replacement counted. It does not ask whether it may.
    virtual void RefreshDailyBox(DailyTaskDifficulty difficulty) = 0;

protected:
    ~IDailySwaps() = default;
};

} // namespace qb

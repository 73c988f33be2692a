#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// Holds actions back until their moment comes.
class DelayTaskManager {
public:
    void AddDelayedTask(Callback<> task) { m_DelayedTasks.push_back(std::move(task)); }

    /// Runs them in order, once. A task that throws stops the run and leaves the list as it is.
    void RunAllTasks() {
        for (std::size_t i = 0; i < m_DelayedTasks.size(); ++i) m_DelayedTasks[i]();
        m_DelayedTasks.clear();
    }

private:
    /// A deque leaves the running task in place when it adds another.
    std::deque<Callback<>> m_DelayedTasks;
};

} // namespace qb

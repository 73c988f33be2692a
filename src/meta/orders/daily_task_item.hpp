#pragma once

#include "meta/orders/tasks_window_item.hpp"

namespace qb {

class TweenTimer;
class TimerStatus;

/// The countdown to the daily period's end, which every daily row shows alike.
class DailyTimerItem : public Component {
public:
    void SetTimer(std::shared_ptr<TweenTimer> timer);

private:
    void AtTick(const TimerStatus& status);
    void Show(float secondsLeft);

    Ref<Text> labelTimer;
    std::shared_ptr<TweenTimer> timer;
    /// The whole seconds that the label shows, so that it is rewritten once a second.
    int m_Shown = -1;

    DESCRIBE(DailyTimerItem, (Component), labelTimer)
};

/// Swaps a daily order for another, after a rewarded advertisement. Hidden while no swap is offered.
class DailyRefreshByAdsButton : public Component {
public:
    /// The callback becomes the button's only action.
    void SetClickCallback(Callback<> callback);
    void SetActive() { GetNode().SetActive(true); }
    void SetInactive() { GetNode().SetActive(false); }

private:
    Ref<Button> m_RefreshButton;

    DESCRIBE(DailyRefreshByAdsButton, (Component), m_RefreshButton)
};

/// A daily row of the orders window: its card, the countdown and the swap button.
class DailyTaskItem : public Component {
public:
    void InitDailyBox(std::shared_ptr<DailyTaskBox> box);
    /// Offers the swap again if it is offered now.
    void UpdateCondition();

    const Ref<TasksWindowItem>& TaskItem() const { return m_TaskItem; }

private:
    void InitRefreshButton(bool available);

    Ref<TasksWindowItem> m_TaskItem;
    Ref<DailyTimerItem> m_Timer;
    Ref<DailyRefreshByAdsButton> m_RefreshButton;
    Ref<UnboundWindowPopItem> m_WindowPopItem;

    std::shared_ptr<DailyTaskBox> m_CurrentBox;

    DESCRIBE(DailyTaskItem, (Component), m_TaskItem, m_Timer, m_RefreshButton, m_WindowPopItem)
};

} // namespace qb

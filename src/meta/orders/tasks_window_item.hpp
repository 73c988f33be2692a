#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/util/graphics_ex.hpp"
#include "framework/util/smart_pool.hpp"
#include "meta/orders/daily_task_box.hpp"
#include "ui/windows/unbound_window_tweener.hpp"

namespace qb {

/// An item that an order asks for, with how many the player has.
class TasksWindowObjective : public Component, public IPoolReturner {
public:
    void SetObjective(const Objective& objective);

private:
    void Awake() override;

    Ref<Image> icon;
    /// Opens the item's chain.
    Ref<Button> infoButton;
    Ref<Text> nameLabel, countLabel, levelLabel;
    TwoColors counterColors;
    /// Shown once the player has enough.
    Ref<Node> doneMark;

    GIKey m_Key;

    DESCRIBE(TasksWindowObjective, (Component), icon, infoButton, nameLabel, countLabel, levelLabel, counterColors,
             doneMark)
};

/// An item that an order gives.
class TasksWindowRewardItem : public Component, public IPoolReturner {
public:
    virtual void SetReward(const GIData& item);
    const Ref<Image>& Icon() const { return icon; }

private:
    Ref<Text> nameLabel;
    Ref<Image> icon;

    DESCRIBE(TasksWindowRewardItem, (Component), nameLabel, icon)
};

/// A daily order's chest, whose button shows what it may drop.
class DailyTasksWindowRewardItem : public TasksWindowRewardItem {
public:
    void SetReward(const GIData& item) override;

private:
    void Awake() override;

    Ref<Button> infoButton;

    GIKey m_data;

    DESCRIBE(DailyTasksWindowRewardItem, (TasksWindowRewardItem), infoButton)
};

/// One order's card in the orders window. It is as wide as its longer line of cells.
class TasksWindowItem : public Component {
public:
    /// The cells of all cards.
    struct Pools {
        SmartPool<TasksWindowObjective> objectivesPool;
        SmartPool<TasksWindowRewardItem> rewardsPool;
        SmartPool<DailyTasksWindowRewardItem> dailyRewardsPool;
    };

    Event<Ref<TasksWindowItem>> OnCompleteClick;

    void Init(std::shared_ptr<Pools> pools);
    /// Shows the order as it stands now.
    void SetBox(std::shared_ptr<TaskBox> box);
    /// The same for the daily orders of a difficulty.
    void SetBoxDaily(std::shared_ptr<DailyTaskBox> box);
    /// Of a story row.
    const std::shared_ptr<TaskBox>& Value() const { return m_Value; }
    /// Of a daily row; null for a story row.
    const std::shared_ptr<DailyTaskBox>& DailyBox() const { return dailyTaskBox; }
    bool ReadyToComplete() const { return dailyTaskBox ? dailyTaskBox->ReadyToComplete() : m_Value->ReadyToComplete(); }
    /// The icons of the rewards shown, for their flights.
    std::vector<Ref<Node>> RewardIcons() const;

    void SetFocused(bool isFocused) const { frame->SetActive(isFocused); }
    Ref<UnboundWindowPopItem> PopItem() const { return GetComponent<UnboundWindowPopItem>(); }
    /// The part that shrinks towards the strip's ends, while the whole pops.
    Node& Subparent() const { return *subparent; }

private:
    void SetObjectives(const std::vector<Objective>& objectives);
    void SetReady(bool isReady) const;
    void FitWidth(std::size_t objectives, std::size_t rewards) const;

    Ref<Text> nameLabel;
    Ref<Button> completeButton;
    /// These two hold the cells of the objectives and of the rewards.
    Ref<Node> line, rewardsParent;
    Ref<Node> subparent;
    Ref<Node> frame;
    Ref<Image> back;
    /// For an order that is ready, and for one that is not.
    TwoSprites backSprites;
    float baseWidth = 0;
    /// The width, in cells, of a card with one objective and one reward.
    float m_MinRow = 1.5f;

    std::shared_ptr<TaskBox> m_Value;
    std::shared_ptr<DailyTaskBox> dailyTaskBox;
    std::shared_ptr<Pools> m_Pools;
    std::vector<Ref<TasksWindowObjective>> m_ActiveObjectives;
    std::vector<Ref<TasksWindowRewardItem>> m_ActiveRewards;

    DESCRIBE(TasksWindowItem, (Component), nameLabel, completeButton, line, rewardsParent, subparent, frame, back,
             backSprites, baseWidth, m_MinRow)
};

/// The card of a daily order.
class TasksDailyItem : public TasksWindowItem {
    DESCRIBE(TasksDailyItem, (TasksWindowItem))
};

} // namespace qb

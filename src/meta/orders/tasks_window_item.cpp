/*
 * Fills an order's card with pooled cells. Init hands the card its pools and must run before
 * SetBox or SetBoxDaily, which take cells from them. Both store their box, set the button and
 * backdrop by readiness, refill the two lines of cells and then fit the card's width. Reward cells
 * of either kind end up in m_ActiveRewards, so RewardIcons serves story and daily cards alike.
 */
#include "meta/orders/tasks_window_item.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/localization.hpp"
#include "economy/collection/collection_controller.hpp"

namespace qb {
namespace {

// The old cells go back first, so they can be taken again at once. A reused cell may sit anywhere
// among its siblings; moving each to the end makes the order on screen match the vector. A count
// of 0 just clears the line.
template <class Cell>
void RenewCells(std::vector<Ref<Cell>>& cells, SmartPool<Cell>& pool, const Ref<Node>& parent, std::size_t count) {
    for (const Ref<Cell>& cell : std::exchange(cells, {})) cell->ReturnInPool();
    while (cells.size() < count) cells.emplace_back(pool.Pop(parent))->GetNode().SetAsLastSibling();
}

} // namespace

REGISTER(TasksWindowObjective);
REGISTER(TasksWindowRewardItem);
REGISTER(TasksWindowItem);
REGISTER(DailyTasksWindowRewardItem);
REGISTER(TasksDailyItem);

void TasksWindowObjective::SetObjective(const Objective& objective) {
    m_Key = objective.ItemKey();
    icon->sprite = IconProvider::GetGISprite(m_Key);
    nameLabel->text = m_Key.LocalizedName();
    levelLabel->text = fmt::format("{0} {1}", Localize("Level"), m_Key.id);
    countLabel->text = fmt::format("{0} / {1}", objective.Progress, objective.Required());
    countLabel->color = counterColors.GetColor(objective.IsCompleted());
    doneMark->SetActive(objective.IsCompleted());
}

void TasksWindowObjective::Awake() {
    // The key is read at the click, so this one subscription serves whatever item the pooled cell
    // shows later.
    infoButton->OnClick.Subscribe(this, [this] { CollectionMaster::ShowWindow(m_Key); });
}

void TasksWindowRewardItem::SetReward(const GIData& item) {
    nameLabel->text = item.key.LocalizedName();
    icon->sprite = IconProvider::GetGISprite(item.key);
}

void DailyTasksWindowRewardItem::SetReward(const GIData& item) {
    m_data = item.key;
    TasksWindowRewardItem::SetReward(item);
}

void DailyTasksWindowRewardItem::Awake() {
    infoButton->OnClick.Subscribe(this, [this] { CollectionMaster::ShowWindow(m_data); });
}

void TasksWindowItem::Init(std::shared_ptr<Pools> pools) {
    m_Pools = std::move(pools);
    // Passes the card itself along, so that one handler in the window can serve all cards.
    completeButton->OnClick.Subscribe(this, [this] { OnCompleteClick(this); });
}

void TasksWindowItem::SetBox(std::shared_ptr<TaskBox> box) {
    m_Value = std::move(box);
    nameLabel->text = Localize(m_Value->Config().Name);
    SetReady(m_Value->ReadyToComplete());
    SetObjectives(m_Value->Objectives);
    const auto& rewards = m_Value->Config().Rewards;
    RenewCells(m_ActiveRewards, m_Pools->rewardsPool, rewardsParent, rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) m_ActiveRewards[i]->SetReward(*rewards[i]);
    FitWidth(m_Value->Objectives.size(), rewards.size());
}

void TasksWindowItem::SetBoxDaily(std::shared_ptr<DailyTaskBox> box) {
    dailyTaskBox = std::move(box);
    nameLabel->text = Localize("dailytask/head");
    SetReady(dailyTaskBox->ReadyToComplete());
    SetObjectives(dailyTaskBox->Objectives);
    const auto& rewards = dailyTaskBox->Rewards();
    // RenewCells needs a vector and a pool of the same cell type, but here derived cells go into a
    // vector of the base type, so its steps are repeated by hand.
    for (const Ref<TasksWindowRewardItem>& cell : std::exchange(m_ActiveRewards, {})) cell->ReturnInPool();
    for (const auto& reward : rewards) {
        const Ref<DailyTasksWindowRewardItem> cell = m_Pools->dailyRewardsPool.Pop(rewardsParent);
        cell->GetNode().SetAsLastSibling();
        cell->SetReward(*reward);
        m_ActiveRewards.push_back(cell);
    }
    FitWidth(dailyTaskBox->Objectives.size(), rewards.size());
}

std::vector<Ref<Node>> TasksWindowItem::RewardIcons() const {
    std::vector<Ref<Node>> icons;
    for (const Ref<TasksWindowRewardItem>& cell : m_ActiveRewards) icons.push_back(cell->Icon()->GetNode());
    return icons;
}

void TasksWindowItem::SetReady(bool isReady) const {
    completeButton->interactable = isReady;
    back->sprite = backSprites.GetSprite(isReady);
}

void TasksWindowItem::SetObjectives(const std::vector<Objective>& objectives) {
    RenewCells(m_ActiveObjectives, m_Pools->objectivesPool, line, objectives.size());
    for (std::size_t i = 0; i < objectives.size(); ++i) m_ActiveObjectives[i]->SetObjective(objectives[i]);
}

// With a base of 100, cells of 80 and a minimum of 1.5, one objective and one reward give 100 + 80
// * 1.5 = 220, while three objectives and two rewards give 340. Reward cells are counted at the
// width of an objective cell.
void TasksWindowItem::FitWidth(std::size_t objectives, std::size_t rewards) const {
    const float cells = static_cast<float>(std::max(objectives, rewards));
    const float cellWidth = m_Pools->objectivesPool.CurrentTemplate()->GetNode().Size().x;
    RectTransformExtention::SetSizeX(GetNode(), baseWidth + cellWidth * std::max(cells, m_MinRow));
}

} // namespace qb

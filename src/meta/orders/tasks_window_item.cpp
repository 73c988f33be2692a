#include "meta/orders/tasks_window_item.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/localization.hpp"
#include "economy/collection/collection_controller.hpp"

namespace qb {
namespace {

template <class Cell>
void RenewCells(std::vector<Ref<Cell>>& cells, SmartPool<Cell>& pool, const Ref<Node>& parent, std::size_t count) {
    for (const Ref<Cell>& cell : std::exchange(cells, {})) cell->ReturnInPool();
    while (cells.size() < count) cells.emplace_back(pool.Pop(parent))->GetNode().SetAsLastSibling();
}

} // namespace

REGISTER(TasksWindowObjective);
REGISTER(TasksWindowRewardItem);
REGISTER(TasksWindowItem);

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
    infoButton->OnClick.Subscribe(this, [this] { CollectionMaster::ShowWindow(m_Key); });
}

void TasksWindowRewardItem::SetReward(const GIData& item) {
    nameLabel->text = item.key.LocalizedName();
    icon->sprite = IconProvider::GetGISprite(item.key);
}

void TasksWindowItem::Init(std::shared_ptr<Pools> pools) {
    m_Pools = std::move(pools);
    completeButton->OnClick.Subscribe(this, [this] { OnCompleteClick(this); });
}

void TasksWindowItem::SetBox(std::shared_ptr<TaskBox> box) {
    m_Value = std::move(box);
    nameLabel->text = Localize(m_Value->Config().Name);
    completeButton->interactable = m_Value->ReadyToComplete();
    back->sprite = backSprites.GetSprite(m_Value->ReadyToComplete());
    FillCells();
    FitWidth();
}

void TasksWindowItem::FillCells() {
    const auto& objectives = m_Value->Objectives;
    RenewCells(m_ActiveObjectives, m_Pools->objectivesPool, line, objectives.size());
    for (std::size_t i = 0; i < objectives.size(); ++i) m_ActiveObjectives[i]->SetObjective(objectives[i]);

    const auto& rewards = m_Value->Config().Rewards;
    RenewCells(m_ActiveRewards, m_Pools->rewardsPool, rewardsParent, rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) m_ActiveRewards[i]->SetReward(*rewards[i]);
}

void TasksWindowItem::FitWidth() const {
    const float cells = static_cast<float>(std::max(m_Value->Objectives.size(), m_Value->Config().Rewards.size()));
    const float cellWidth = m_Pools->objectivesPool.CurrentTemplate()->GetNode().Size().x;
    RectTransformExtention::SetSizeX(GetNode(), baseWidth + cellWidth * std::max(cells, m_MinRow));
}

} // namespace qb

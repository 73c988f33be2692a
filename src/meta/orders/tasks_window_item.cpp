#include "meta/orders/tasks_window_item.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/localization.hpp"
#include "economy/collection/collection_controller.hpp"

namespace qb {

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
    for (const Ref<IPoolReturner>& cell : std::exchange(m_Cells, {})) cell->ReturnInPool();
    const auto take = [this](auto& pool, const Ref<Node>& parent) {
        const auto cell = pool.Pop(parent);
        cell->GetNode().SetAsLastSibling();
        m_Cells.push_back(cell);
        return cell;
    };
    for (const Objective& objective : m_Value->Objectives) take(m_Pools->objectives, line)->SetObjective(objective);
    for (const auto& reward : m_Value->Config().Rewards) take(m_Pools->rewards, rewardsParent)->SetReward(*reward);
}

void TasksWindowItem::FitWidth() const {
    const float cells = static_cast<float>(std::max(m_Value->Objectives.size(), m_Value->Config().Rewards.size()));
    const float cellWidth = m_Pools->objectives.CurrentTemplate()->GetNode().Size().x;
    RectTransformExtention::SetSizeX(GetNode(), baseWidth + cellWidth * std::max(cells, m_MinRow));
}

}  // namespace qb

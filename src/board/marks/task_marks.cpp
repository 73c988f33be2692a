#include "board/marks/task_marks.hpp"

#include <algorithm>

namespace qb {

REGISTER(TaskMark);
REGISTER(ParentTaskMask);

namespace {

bool IsShown(const Ref<TaskMark>& mark) { return mark->GetNode().IsActiveSelf(); }

} // namespace

std::shared_ptr<Sprite> TasksMarkConfig::GetSpriteByType(TypeTask type) const {
    const auto found = std::ranges::find(m_TasksMarkStruct, type, &TaskMarkStruct::m_Type);
    if (found != m_TasksMarkStruct.end() && found->m_Sprite) return found->m_Sprite;
    Log::Error("Не смог найти Спрайт по типу {}", EnumName(type));
    return m_TasksMarkStruct.at(0).m_Sprite;
}

void TaskMark::SetTask(TypeTask type) {
    m_Type = type;
    if (type == TypeTask::Green) ++m_MarkTaskSprite->sortingOrder;
    m_MarkTaskSprite->sprite = m_Config->GetSpriteByType(type);
}

void ParentTaskMask::SetMark(bool active, TypeTask type) {
    const auto shown = std::ranges::find_if(m_Marks, [&](auto& mark) { return IsShown(mark) && mark->Type() == type; });
    if (active == (shown != m_Marks.end())) return;
    if (active) {
        TakeFreeMark()->SetTask(type);
    } else {
        (*shown)->SetActive(false);
    }
    SetTransformChilds();
}

int ParentTaskMask::AmountTaks() const { return static_cast<int>(std::ranges::count_if(m_Marks, IsShown)); }

bool ParentTaskMask::HasTaskMarkType(TypeTask type) const {
    return std::ranges::any_of(m_Marks, [&](const auto& mark) { return mark->Type() == type; });
}

bool ParentTaskMask::HasAnyTaskMarkTypes(std::initializer_list<TypeTask> types) const {
    return std::ranges::any_of(types, [this](TypeTask type) { return HasTaskMarkType(type); });
}

Ref<TaskMark> ParentTaskMask::TakeFreeMark() {
    const auto hidden = std::ranges::find_if_not(m_Marks, IsShown);
    const Ref<TaskMark> mark =
        hidden != m_Marks.end() ? *hidden : m_Marks.emplace_back(Instantiate(m_MarkTemplate, GetNode()));
    mark->SetActive(true);
    return mark;
}

/// The row grows ever more slowly, so that any number of marks fits between -1 and 1.
void ParentTaskMask::SetTransformChilds() {
    const float gaps = static_cast<float>(AmountTaks() - 1);
    float x = std::pow(0.5f, gaps) - 1;
    const float step = (gaps == 0 ? 0 : std::abs(x * 2 / gaps)) + m_DiffDist;
    for (const Ref<TaskMark>& mark : m_Marks) {
        mark->GetNode().SetLocalPosition({x, 0});
        x += step;
    }
}

} // namespace qb

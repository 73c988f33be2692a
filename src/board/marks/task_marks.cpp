/*
 * Shows the marks of an item's tasks in a row, drawn from a pool that grows on demand. Removing a
 * mark only hides it, and adding one reuses a hidden mark before it instantiates another. After
 * either change the row is laid out anew, with a start and a step that depend on how many marks
 * are shown.
 */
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
    // An entry without a sprite counts as not found. The fallback is the first entry, so the list
    // must not be empty.
    if (found != m_TasksMarkStruct.end() && found->m_Sprite) return found->m_Sprite;
    Log::Error("Не смог найти Спрайт по типу {}", EnumName(type));
    return m_TasksMarkStruct.at(0).m_Sprite;
}

void TaskMark::SetTask(TypeTask type) {
    m_Type = type;
    if (type == TypeTask::Green) ++m_MarkTaskSprite->sortingOrder;
    m_MarkTaskSprite->sprite = m_Config->GetSpriteByType(type);
}

void ParentTaskMask::AddTaskMark(TypeTask type) {
    // Keeps a type from being shown twice.
    if (FindShownMark(type)) return;
    TakeFreeMark()->SetTask(type);
    // Comes last, because the layout counts the mark that has just been activated.
    SetTransformChilds();
}

void ParentTaskMask::RemoveTaskMark(TypeTask type) {
    const Ref<TaskMark> mark = FindShownMark(type);
    if (!mark) return;
    mark->SetActive(false);
    SetTransformChilds();
}

int ParentTaskMask::AmountTaks() const { return static_cast<int>(std::ranges::count_if(m_Marks, IsShown)); }

bool ParentTaskMask::HasTaskMarkType(TypeTask type) const {
    return std::ranges::any_of(m_Marks, [&](const auto& mark) { return mark->Type() == type; });
}

bool ParentTaskMask::HasAnyTaskMarkTypes(std::initializer_list<TypeTask> types) const {
    return std::ranges::any_of(types, [this](TypeTask type) { return HasTaskMarkType(type); });
}

Ref<TaskMark> ParentTaskMask::FindShownMark(TypeTask type) const {
    const auto found = std::ranges::find_if(m_Marks, [&](auto& mark) { return IsShown(mark) && mark->Type() == type; });
    return found != m_Marks.end() ? *found : nullptr;
}

Ref<TaskMark> ParentTaskMask::TakeFreeMark() {
    const auto hidden = std::ranges::find_if_not(m_Marks, IsShown);
    const Ref<TaskMark> mark =
        hidden != m_Marks.end() ? *hidden : m_Marks.emplace_back(Instantiate(m_MarkTemplate, GetNode()));
    mark->SetActive(true);
    return mark;
}

void ParentTaskMask::SetTransformChilds() {
    float x = GetFirstCoordinate();
    for (const Ref<TaskMark>& mark : m_Marks) {
        mark->GetNode().SetLocalPosition({x, 0});
        x += GetDiff() + m_DiffDist;
    }
}

// One mark gives 0, two give -0.5 and three -0.75, so the start nears -1 but never reaches it as
// marks are added.
float ParentTaskMask::GetFirstCoordinate() const { return std::pow(0.5f, static_cast<float>(AmountTaks() - 1)) - 1; }

float ParentTaskMask::GetDiff() const {
    const int gaps = AmountTaks() - 1;
    // Spreads the marks evenly around 0: three start at -0.75 and step by 0.75, to 0 and 0.75, if
    // m_DiffDist is 0. A single mark has no gap to divide by.
    return gaps == 0 ? 0 : std::abs(GetFirstCoordinate() * 2 / static_cast<float>(gaps));
}

} // namespace qb

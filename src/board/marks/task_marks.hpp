#pragma once

#include <initializer_list>

#include "board/model/module_types.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "framework/prelude.hpp"

namespace qb {

struct TaskMarkStruct {
    std::shared_ptr<Sprite> m_Sprite;
    TypeTask m_Type = TypeTask::Green;

    DESCRIBE(TaskMarkStruct, (), m_Sprite, m_Type)
};

/// The picture of each colour of mark.
struct TasksMarkConfig {
    std::vector<TaskMarkStruct> m_TasksMarkStruct;

    /// A missing picture is logged, and the first one stands in.
    std::shared_ptr<Sprite> GetSpriteByType(TypeTask type) const;

    DESCRIBE(TasksMarkConfig, (), m_TasksMarkStruct)
};

/// A small sign on an item that an order or a recipe wants.
class TaskMark : public Component {
public:
    TypeTask Type() const { return m_Type; }
    void SetTask(TypeTask type);

private:
    Ref<SpriteRenderer> m_MarkTaskSprite;
    std::shared_ptr<TasksMarkConfig> m_Config;
    TypeTask m_Type = TypeTask::Green;

    DESCRIBE(TaskMark, (Component), m_MarkTaskSprite, m_Config)
};

/// The row of marks on one item. A mark that is switched off stays in the row, hidden, until it is reused.
class ParentTaskMask : public Component {
public:
    // At most one mark of each colour is shown, so either may be repeated.
    void AddTaskMark(TypeTask type);
    void RemoveTaskMark(TypeTask type);

    // Shown marks.
    int AmountTaks() const;
    bool HasTaskMark() const { return AmountTaks() > 0; }
    // Hidden marks count too.
    bool HasTaskMarkType(TypeTask type) const;
    bool HasAnyTaskMarkTypes(std::initializer_list<TypeTask> types) const;

private:
    Ref<TaskMark> FindShownMark(TypeTask type) const;
    Ref<TaskMark> TakeFreeMark();

    // The row grows ever more slowly, so that any number of marks fits between -1 and 1.
    void SetTransformChilds();
    float GetFirstCoordinate() const;
    float GetDiff() const;

    Ref<TaskMark> m_MarkTemplate;
    /// Extra room between two marks.
    float m_DiffDist = 0;

    std::vector<Ref<TaskMark>> m_Marks;

    DESCRIBE(ParentTaskMask, (Component), m_MarkTemplate, m_DiffDist)
};

} // namespace qb

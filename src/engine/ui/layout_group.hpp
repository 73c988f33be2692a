#pragma once

#include <vector>

#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

namespace engine {

/// In XML a child element of the group: `<padding left="20" right="20"/>`.
struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;

    DESCRIBE(Padding, (), left, right, top, bottom)
};

/// Places its node's active children, whose anchors it moves to its upper left corner. Their scale plays no part.
class LayoutGroup : public LayoutController {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::Center;

    /// The room that the children and the padding need.
    virtual float Measure(Axis axis) = 0;

    DESCRIBE(LayoutGroup, (LayoutController), padding, childAlignment)

protected:
    /// The children that take part; valid until the next call.
    const std::vector<Node*>& CollectChildren();
    float PaddingAlong(Axis axis) const;
    /// The node's size without the padding.
    float Room(Axis axis) const;
    /// How much of the spare room goes before the children.
    float AlignmentShare(Axis axis) const;
    /// The offset is measured from the left or the top, inside the padding.
    void Place(Node& child, Axis axis, float offset, float size) const;

private:
    /// Kept for its capacity alone.
    std::vector<Node*> m_Children;
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Sets the children's size to what they prefer, shrunk if there is too little room. Otherwise they keep theirs.
    bool childControlWidth = false;
    bool childControlHeight = false;
    /// Shares the spare room out among the children.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    float Measure(Axis axis) override;
    void Arrange(Axis axis) override;

    DESCRIBE(LinearLayoutGroup, (LayoutGroup), spacing, childControlWidth, childControlHeight, childForceExpandWidth,
             childForceExpandHeight)

private:
    virtual Axis Direction() const = 0;

    bool Controls(Axis axis) const { return axis == kAxisX ? childControlWidth : childControlHeight; }
    bool Expands(Axis axis) const { return axis == kAxisX ? childForceExpandWidth : childForceExpandHeight; }
    float WantedSize(const Node& child, Axis axis) const;
    float LeastSize(const Node& child, Axis axis) const;
    float Flexibility(const Node& child, Axis axis) const;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);
};

/// Lays its children out in a row, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
    Axis Direction() const override { return kAxisX; }

    DESCRIBE(HorizontalLayoutGroup, (LinearLayoutGroup))
};

/// Lays its children out in a column, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
    Axis Direction() const override { return kAxisY; }

    DESCRIBE(VerticalLayoutGroup, (LinearLayoutGroup))
};

/// Equal cells, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// At 0, as many as fit the width.
    int columns = 0;
    /// When set, the grid has this many rows and is filled column by column instead.
    int rows = 0;

    float Measure(Axis axis) override;
    void Arrange(Axis axis) override;

    DESCRIBE(GridLayoutGroup, (LayoutGroup), cellSize, spacing, columns, rows)

private:
    /// Cells in a row, or in a column when the grid is filled by columns.
    int LineLength() const;
    /// Along this axis, without the padding.
    float Extent(int cellCount, Axis axis) const;
    Axis LineAxis() const { return rows > 0 ? kAxisY : kAxisX; }
};

} // namespace engine

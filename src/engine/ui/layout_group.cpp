/*
 * Places a node's children in a row, a column or a grid, one axis at a time. Arrange works out an
 * offset and a size for each child and hands them to Place, which turns them into anchors, size
 * delta and position. Measure does the matching sums without moving anything, so that a fitter or
 * an outer group can ask for the size through PreferredSize. Both fill the group's one child list
 * through CollectChildren.
 */
#include "engine/ui/layout_group.hpp"

#include "engine/core/reflection.hpp"

namespace engine {
namespace {

constexpr Vec2 kUpperLeft{0, 1};

bool FitsItself(const Node& node, Axis axis) {
    const auto fitter = EnabledComponent<ContentSizeFitter>(node);
    return fitter && fitter->Fits(axis);
}

// Three children at a spacing of 10 have two gaps, so 20. The test for 0 keeps the unsigned count
// - 1 from wrapping round.
float Gaps(std::size_t count, float spacing) { return count > 0 ? static_cast<float>(count - 1) * spacing : 0; }

} // namespace

REGISTER(HorizontalLayoutGroup);
REGISTER(VerticalLayoutGroup);
REGISTER(GridLayoutGroup);

const std::vector<Node*>& LayoutGroup::CollectChildren() {
    m_Children.clear();
    for (const auto& child : GetNode().OwnedChildren()) {
        if (!child->IsActiveSelf()) continue;
        const auto element = EnabledComponent<LayoutElement>(*child);
        if (!element || !element->ignoreLayout) m_Children.push_back(child.get());
    }
    return m_Children;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return static_cast<float>(axis == kAxisX ? padding.left + padding.right : padding.top + padding.bottom);
}

float LayoutGroup::Room(Axis axis) const { return GetNode().Size()[axis] - PaddingAlong(axis); }

float LayoutGroup::AlignmentShare(Axis axis) const {
    const int anchor = static_cast<int>(childAlignment);
    // The whole-number steps come before the halving: a value of 5 is column 2 and row 1, so the
    // shares are 1 along x and 0.5 along y.
    return static_cast<float>(axis == kAxisX ? anchor % 3 : anchor / 3) / 2;
}

void LayoutGroup::Place(Node& child, Axis axis, float offset, float size) const {
    if (child.AnchorMin() != kUpperLeft || child.AnchorMax() != kUpperLeft) {
        // Moving the anchors changes what the size delta means. The size is read before and put
        // back after, which keeps the side that this pass does not set.
        const Vec2 oldSize = child.Size();
        child.SetAnchors(kUpperLeft, kUpperLeft);
        child.SetSizeDelta(oldSize);
    }
    SetSizeAlong(child, axis, size);
    Vec2 position = child.AnchoredPosition();
    // The position is that of the pivot. With padding 10, offset 50, size 100 and a centred pivot,
    // x is 110 and y is -110, as y counts upwards from the top edge.
    position[axis] = axis == kAxisX ? padding.left + offset + size * child.Pivot().x
                                    : -(padding.top + offset + size * (1 - child.Pivot().y));
    child.SetAnchoredPosition(position);
}

float LinearLayoutGroup::Measure(Axis axis) {
    const std::vector<Node*>& children = CollectChildren();
    float sum = Gaps(children.size(), spacing);
    float largest = 0;
    for (const Node* child : children) {
        const float size = WantedSize(*child, axis);
        sum += size;
        largest = std::max(largest, size);
    }
    return (axis == Direction() ? sum : largest) + PaddingAlong(axis);
}

void LinearLayoutGroup::Arrange(Axis axis) { axis == Direction() ? ArrangeAlong(axis) : ArrangeAcross(axis); }

// A fitter on the child runs later, so its result is worked out here.
float LinearLayoutGroup::WantedSize(const Node& child, Axis axis) const {
    return Controls(axis) || FitsItself(child, axis) ? PreferredSize(child, axis) : child.Size()[axis];
}

// The floor when room is short. A child whose size the group does not control, or that a fitter
// sizes, cannot shrink at all.
float LinearLayoutGroup::LeastSize(const Node& child, Axis axis) const {
    if (!Controls(axis) || FitsItself(child, axis)) return WantedSize(child, axis);
    const auto element = EnabledComponent<LayoutElement>(child);
    return element ? std::max(0.0f, element->minSize[axis]) : 0;
}

float LinearLayoutGroup::Flexibility(const Node& child, Axis axis) const {
    const auto element = EnabledComponent<LayoutElement>(child);
    return std::max(element ? element->flexible : 0, Expands(axis) ? 1.0f : 0.0f);
}

void LinearLayoutGroup::ArrangeAlong(Axis axis) {
    // Negative when there is too little room. Measure refills the child list as well, so the list
    // is fetched after it.
    const float spare = GetNode().Size()[axis] - Measure(axis);
    const std::vector<Node*>& children = CollectChildren();

    // Spare room goes to the flexible children; a shortage is taken from those that can shrink.
    const auto weight = [&](const Node& child) {
        return spare >= 0 ? Flexibility(child, axis) : WantedSize(child, axis) - LeastSize(child, axis);
    };
    float totalWeight = 0;
    for (const Node* child : children) totalWeight += weight(*child);
    // With no gaps, children wanting 200 and 100 in a room of 240 and no minimum, spare is -60 and
    // each weight unit gives up 0.2, leaving 160 and 80. The bound of -1 stops each child at its
    // least size; what is still missing overflows.
    const float perWeight = totalWeight > 0 ? std::max(spare / totalWeight, -1.0f) : 0;

    const float alignment = AlignmentShare(axis);
    float offset = (spare - perWeight * totalWeight) * alignment;
    for (Node* child : children) {
        const float wanted = WantedSize(*child, axis);
        const float slot = wanted + perWeight * weight(*child);
        // A child that the group does not control keeps its size and is aligned within its slot.
        const float size = Controls(axis) ? slot : wanted;
        Place(*child, axis, offset + (slot - size) * alignment, size);
        offset += slot + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    const float room = Room(axis);
    for (Node* child : CollectChildren()) {
        const float wanted = Controls(axis) && Expands(axis) ? room : WantedSize(*child, axis);
        // The least size beats the room: at a room of 100, a least size of 120 stays 120 and,
        // centred, sticks out by 10 on both sides.
        const float size = std::max(std::min(wanted, room), LeastSize(*child, axis));
        Place(*child, axis, (room - size) * AlignmentShare(axis), size);
    }
}

float GridLayoutGroup::Measure(Axis axis) {
    return Extent(static_cast<int>(CollectChildren().size()), axis) + PaddingAlong(axis);
}

void GridLayoutGroup::Arrange(Axis axis) {
    const std::vector<Node*>& children = CollectChildren();
    const int count = static_cast<int>(children.size());
    const int lineLength = LineLength();
    const float start = (Room(axis) - Extent(count, axis)) * AlignmentShare(axis);
    for (int index = 0; index < count; ++index) {
        const int cell = axis == LineAxis() ? index % lineLength : index / lineLength;
        Place(*children[index], axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

int GridLayoutGroup::LineLength() const {
    if (rows > 0) return rows;
    if (columns > 0) return columns;
    constexpr float kRoundingSlack = 0.01f;
    // A line of n cells has n - 1 gaps, so one gap is added to the room: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The slack keeps a rounding error from making that 2, and the
    // lower bound keeps callers from dividing by 0.
    return std::max(1, FloorToInt((Room(kAxisX) + spacing.x + kRoundingSlack) / (cellSize.x + spacing.x)));
}

float GridLayoutGroup::Extent(int cellCount, Axis axis) const {
    const int lineLength = LineLength();
    // Eight cells in lines of 3 take 3 cells along the line and 3 lines across, the last one part
    // filled.
    const int cells =
        axis == LineAxis() ? std::min(cellCount, lineLength) : CeilToInt(static_cast<double>(cellCount) / lineLength);
    return cells * cellSize[axis] + Gaps(cells, spacing[axis]);
}

} // namespace engine

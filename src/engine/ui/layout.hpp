#pragma once

#include "engine/scene/component.hpp"

// Layout runs by itself, after LateUpdate and again before drawing, in frames where a node was added, removed,
// switched or resized, or a measured text changed. Widths are settled before heights, outer nodes before inner ones.

namespace engine {

/// Indexes a Vec2.
enum Axis { kAxisX, kAxisY };

/// Asks for a layout in this frame. Needed only after changing a layout component's fields, or moving a laid-out node.
void MarkLayoutForRebuild();
/// Lays out the active nodes from this one down at once, so that their sizes and positions can be read.
void RebuildLayoutNow(const Node& root);

/// The size that a node would like: its LayoutElement's, else its group's, else its graphic's, else its present size.
float PreferredSize(const Node& node, Axis axis);
/// Sets one side of the node's rectangle, whatever its anchors are.
void SetSizeAlong(Node& node, Axis axis, float size);

/// The node's first component of this class, if that is enabled.
template <class T>
Ref<T> EnabledComponent(const Node& node) {
    const Ref<T> component = node.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Tells the group above, and a fitter, how to treat this node. Negative sizes have no say.
class LayoutElement : public Component {
public:
    /// The group leaves the node where it is and keeps no room for it.
    bool ignoreLayout = false;
    /// Bounds on the preferred size.
    Vec2 minSize{-1, -1};
    Vec2 maxSize{-1, -1};
    Vec2 preferredSize{-1, -1};
    /// The node's share of a row's or column's spare room.
    float flexible = 0;

    DESCRIBE(LayoutElement, (Component), ignoreLayout, minSize, maxSize, preferredSize, flexible)

protected:
    void OnEnable() override { MarkLayoutForRebuild(); }
    void OnDisable() override { MarkLayoutForRebuild(); }
};

/// The base of what sets sizes and positions during layout.
class LayoutController : public Component {
public:
    virtual void Arrange(Axis axis) = 0;
    /// A node's own size is settled before its children are placed.
    virtual bool SizesOwnNode() const { return false; }

    DESCRIBE(LayoutController, (Component))

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives its node its preferred size. The node grows away from its pivot.
class ContentSizeFitter : public LayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    bool Fits(Axis axis) const { return axis == kAxisX ? fitWidth : fitHeight; }
    void Arrange(Axis axis) override;
    bool SizesOwnNode() const override { return true; }

    DESCRIBE(ContentSizeFitter, (LayoutController), fitWidth, fitHeight)
};

} // namespace engine

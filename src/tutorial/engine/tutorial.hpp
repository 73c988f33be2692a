#pragma once

#include "engine/render/visual.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Text;
}

namespace qb {

class TutorialArrowClick;
class TutorialArrowDrag;
class TutorialArrowGlow;
class TutorialGlow;
class TutorialHint;
class TutorialShadow;

/// Looks up what a lesson points at when it is needed: the first bubble, the complete button of the first order...
class TutorialSercher : public Component {
public:
    virtual Ref<Node> Serch() = 0;

    DESCRIBE(TutorialSercher, (Component))
};

/// Where lessons find their targets, and where their pictures are made. All of them stand on the overlay.
namespace Tutorial {

/// Nothing for no link; what a searcher on the link finds; otherwise the link itself.
Ref<Node> Recognize(const Ref<Node>& link);
/// The overlay canvas of the scene.
Ref<Node> Overlay();
/// In front of the rest of the overlay.
void BringToFront(Node& node);
/// Where a label's letters stand on the screen: its box, as wide as its line within it.
Rect InkOf(const Text& label);
/// Whether a window or a panel that does not hold the node covers it: a lesson's hand on it waits meanwhile.
bool IsUnderWindow(const Node& node);

/// Where a target is drawn: by its own sprite; else by the canvas whose sorting applies to it; else by the nearest
/// sprite above it; else by the first sprite below it. A target with none of them is drawn on the default layer.
SortingLayer GetObjectSortingLayer(const Node& target);
int GetObjectSortingOrder(const Node& target);
/// Draws a lesson's picture on the target's layer, at the target's order + offset.
void ValidateOrder(Node& view, const Node& target, int offset);
/// Draws a lesson's picture, and all below it, on this layer at this order. A picture of the interface gets a canvas
/// of its own for it.
void SetSorting(Node& view, SortingLayer layer, int order);
/// The layer of that name, or none with an error.
std::optional<SortingLayer> LayerNamed(std::string_view name);

Ref<TutorialArrowGlow> GlowTemplate();
Ref<TutorialGlow> CreateGlow();
Ref<TutorialArrowClick> CreateArrowClick();
Ref<TutorialArrowDrag> CreateArrowDrag();
Ref<TutorialHint> CreateHint();
Ref<TutorialShadow> CreateShadow(bool needToLast);

} // namespace Tutorial
} // namespace qb

#pragma once

#include "framework/prelude.hpp"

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

Ref<TutorialArrowGlow> GlowTemplate();
Ref<TutorialGlow> CreateGlow();
Ref<TutorialArrowClick> CreateArrowClick();
Ref<TutorialArrowDrag> CreateArrowDrag();
Ref<TutorialHint> CreateHint();
Ref<TutorialShadow> CreateShadow(bool needToLast);

} // namespace Tutorial
} // namespace qb

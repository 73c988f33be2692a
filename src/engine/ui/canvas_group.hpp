#pragma once

#include "engine/render/visual.hpp"

namespace engine {

/// Fades, or takes out of use, the graphics on its node and below. Nested groups multiply.
class CanvasGroup : public Visual {
public:
    /// At 0 nothing is drawn, but the graphics still catch the pointer.
    float alpha = 1;
    /// When off, controls still catch the pointer but do not respond.
    bool interactable = true;
    /// When off, the pointer passes through.
    bool blocksRaycasts = true;

    void AffectNode(DrawState& state, DrawQueue& queue) override;

    DESCRIBE(CanvasGroup, (Visual), alpha, interactable, blocksRaycasts)
};

} // namespace engine

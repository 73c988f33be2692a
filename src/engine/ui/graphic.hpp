#pragma once

#include <memory>

#include "engine/render/material.hpp"
#include "engine/render/visual.hpp"

namespace engine {

/// Something that fills its node's rectangle under a canvas: an image or a text.
class Graphic : public Visual {
public:
    Color color;
    std::shared_ptr<Material> material;
    /// Whether its rectangle catches the pointer, which it does even when fully transparent.
    bool raycastTarget = true;
    /// When off, the masks above it do not apply.
    bool maskable = true;

    // The size that it would like a layout to give it.
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
    /// The preferred width, and the height that it needs at its present width.
    Vec2 PreferredSize() const;

    void Enqueue(const DrawState& state, DrawQueue& queue) final;

    DESCRIBE(Graphic, (Visual), color, material, raycastTarget, maskable)
};

} // namespace engine

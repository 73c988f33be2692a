#pragma once

#include "engine/render/visual.hpp"

namespace engine {

class Image;

/// Shows the graphics below its node only where the node's image is at least half opaque (whatever its tint). The
/// pointer reaches them only inside the node's rectangle. Each mask costs three draw calls: where an upright rectangle
/// will do, use RectMask.
class Mask : public Visual {
public:
    /// Whether the image itself is drawn.
    bool showMaskGraphic = true;
    /// Cuts the shape out instead: the graphics show, and catch the pointer, only outside it.
    bool inverse = false;

    void AffectNode(DrawState& state, DrawQueue& queue) override;
    void AffectChildren(DrawState& state, DrawQueue& queue) override;

    DESCRIBE(Mask, (Visual), showMaskGraphic, inverse)

private:
    Ref<Image> m_Image;
};

/// Shows the graphics below its node, and lets the pointer reach them, only inside the node's rectangle.
class RectMask : public Visual {
public:
    void AffectChildren(DrawState& state, DrawQueue& queue) override;

    DESCRIBE(RectMask, (Visual))
};

} // namespace engine

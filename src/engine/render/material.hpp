#pragma once

#include <string_view>

#include "engine/core/describe.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {

/// A way of drawing a sprite, an image or a text; an XML asset such as "Materials/LockedMat". A loaded material is
/// shared by all who use it, so a change shows everywhere: copy it to change one use alone.
class Material : public Object {
public:
    Color tint;
    /// 0 keeps the colours, 1 leaves only their brightness.
    float grey = 0;
    /// Adds light instead of covering what is behind.
    bool additive = false;

    /// A line around the shape, in canvas units. On a text it replaces the text's own outline.
    Color outlineColor;
    float outlineWidth = 0;

    /// The value "_Alpha": the strength of the glow if there is one, else the opacity.
    float alpha = 1;
    /// A colour laid over the shape to light it up.
    Color glowColor{1, 1, 1, 0};

    /// The offset of "_MainTex", in pictures: it scrolls a tiled image.
    Vec2 textureOffset;

    // The values that tweens reach by name. An unknown name throws.
    static bool HasProperty(std::string_view name);
    float& Float(std::string_view name);
    Vec2& TextureOffset(std::string_view name);

    float Opacity() const { return glowColor.a > 0 ? 1 : alpha; }

    DESCRIBE(Material, (), tint, grey, additive, outlineColor, outlineWidth, alpha, glowColor, textureOffset)
};

} // namespace engine

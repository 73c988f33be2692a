#pragma once

#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class Brush;

enum class ImageType {
    /// Stretched.
    Simple,
    /// Stretched, keeping the corners of a sprite that has a border.
    Sliced,
    /// Repeated at its own size, from the lower left.
    Tiled,
};
DESCRIBE_ENUM(ImageType, Simple, Sliced, Tiled)

/// Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// A sprite in a rectangle, or without one a plain rectangle of its colour.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Sliced;
    /// Fits the whole sprite into the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Enlarges a sliced sprite's corners, or a tiled sprite's tiles.
    float spriteScale = 1;
    /// Scrolls a tiled image, in tiles.
    Vec2 tileOffset;

    /// The share that shows, whatever the type.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Fills from the other side, or the other way round.
    bool fillReversed = false;

    /// A gradient that multiplies the colour.
    Color topColor;
    Color bottomColor;

    /// Gives the node the sprite's own size.
    void SetNativeSize();

    float PreferredWidth() const override { return PreferredExtent().x; }
    float PreferredHeight(float) const override { return PreferredExtent().y; }
    void Draw(DrawList& list, float alpha) override;

    DESCRIBE(Image, (Graphic), sprite, type, preserveAspect, spriteScale, tileOffset, fillAmount, fillMethod,
             fillReversed, topColor, bottomColor)

private:
    Vec2 PreferredExtent() const;
    Rect PictureRect() const;
    Rect FilledPart(const Rect& rect) const;
    void DrawShape(const Brush& brush, const Rect& rect) const;
};

} // namespace engine

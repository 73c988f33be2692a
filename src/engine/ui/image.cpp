/*
 * Draws a sprite, or the atlas's white when there is none, as a simple, tiled, sliced or partly
 * filled picture. Draw works out the rectangle, crop and tint, and DrawShape picks the brush call.
 * A mask uses the same shape, but returns before gradient and material come into play.
 */
#include "engine/ui/image.hpp"

#include "engine/core/reflection.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/brush.hpp"

namespace engine {

REGISTER(Image);

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite->Size());
}

void Image::Draw(DrawList& list, float alpha) {
    const Rect rect = PictureRect();
    Brush brush(list, GetNode().LocalToWorld(), list.IsWritingMask() ? Color{} : color.WithAlpha(color.a * alpha));
    if (fillAmount <= 0 || !brush.CanShow(rect)) return;
    if (fillAmount < 1 && fillMethod != FillMethod::Radial) brush.crop = FilledPart(rect);
    if (list.IsWritingMask()) return DrawShape(brush, rect);

    if (topColor != Color{} || bottomColor != Color{})
        brush.gradient = Gradient{rect.At({0, 1}), rect.min, topColor, bottomColor};
    brush.DrawWith(material.get(), 1, [&](const Brush& layer) { DrawShape(layer, rect); });
}

Vec2 Image::PreferredExtent() const {
    if (!sprite || type == ImageType::Tiled) return {};
    const Border& border = sprite->GetBorder();
    if (type == ImageType::Simple || border == Border{}) return sprite->Size();
    // A sliced picture asks only for its borders: 12 + 12 at a spriteScale of 0.5 makes 12.
    return Vec2{border.left + border.right, border.top + border.bottom} * spriteScale;
}

Rect Image::PictureRect() const {
    const Rect rect = GetNode().LocalRect();
    if (!sprite || !preserveAspect) return rect;
    const Vec2 room = rect.Size() / sprite->Size();
    // The smaller ratio keeps the whole sprite inside: 100 by 100 in a room of 200 by 100 gives
    // ratios 2 and 1, so it stays 100 by 100.
    const Vec2 size = sprite->Size() * std::min(room.x, room.y);
    const Vec2 pivot = GetNode().Pivot();
    return {rect.At(pivot) - size * pivot, rect.At(pivot) + size * (1.0f - pivot)};
}

Rect Image::FilledPart(const Rect& rect) const {
    const Vec2 share = fillMethod == FillMethod::Horizontal ? Vec2{fillAmount, 1} : Vec2{1, fillAmount};
    // A fillAmount of 0.25 keeps the first quarter; reversed, the part starts at 0.75 and keeps
    // the last.
    return fillReversed ? Rect{rect.At(1.0f - share), rect.max} : Rect{rect.min, rect.At(share)};
}

void Image::DrawShape(const Brush& brush, const Rect& rect) const {
    Atlas& atlas = Atlas::Shared();
    const auto region = [&] { return sprite ? atlas.Place(*sprite) : atlas.White(); };
    // Tested first, so a partial radial fill ignores tiling and slicing.
    if (fillAmount < 1 && fillMethod == FillMethod::Radial) {
        brush.DrawSector(rect, region(), 90, fillReversed ? fillAmount : -fillAmount);
    } else if (!sprite || type == ImageType::Simple || preserveAspect) {
        brush.DrawRect(rect, region());
    } else if (type == ImageType::Tiled || sprite->Repeats()) {
        // fract keeps the start within one repeat; the span added to it counts repeats, so 300
        // units of a 100 unit sprite at scale 1 show 3.
        const Vec2 first = glm::fract(tileOffset + (material ? material->textureOffset : Vec2{}));
        brush.DrawRect(rect, Atlas::PlaceRepeating(*sprite),
                       {first, first + rect.Size() / (sprite->Size() * spriteScale)});
    } else {
        brush.DrawSliced(rect, *sprite, spriteScale);
    }
}

} // namespace engine

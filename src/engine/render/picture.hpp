#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/bitmap.hpp"

namespace engine {

class Picture;

/// What a texture should hold, as a recipe. The graphics backend makes the real texture from it when it is first
/// drawn, keeps up with added patches, and frees its copy once the recipe is gone.
struct Texture : std::enable_shared_from_this<Texture> {
    /// A picture and the cell of the texture that it fills, `margin` pixels from the cell's corner.
    struct Patch {
        std::weak_ptr<const Picture> picture;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int margin = 0;
    };

    int width = 0;
    /// A page of the atlas grows taller as it fills; what it held keeps its place.
    int height = 0;
    int levels = 1;
    bool repeats = false;
    std::vector<Patch> patches;
};

/// The part of a texture that shows one picture, in texels from the texture's upper left. It is good for the current
/// frame.
struct TextureRegion {
    const Texture* texture = nullptr;
    Vec2 lowerLeft{};
    Vec2 upperRight{};

    /// The texture coordinates of a point of the picture, given as 0..1 from its lower left.
    Vec2 At(Vec2 point) const { return lowerLeft + (upperRight - lowerLeft) * point; }
};

/// Anything that can be put on a texture: a sprite or a glyph. Its size is known at once, but its pixels are made only
/// when a backend asks for them, and are not kept. Always held by shared_ptr.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    virtual ~Picture() = default;

    int PixelWidth() const { return m_PixelWidth; }
    int PixelHeight() const { return m_PixelHeight; }
    /// Called from worker threads, for several pictures at once, while the game waits.
    virtual Bitmap MakePixels() const = 0;

protected:
    Picture(int pixelWidth, int pixelHeight) : m_PixelWidth(pixelWidth), m_PixelHeight(pixelHeight) {}

private:
    friend class Atlas;

    int m_PixelWidth;
    int m_PixelHeight;
    /// The atlas's notes, kept here so that finding a picture costs no search.
    mutable TextureRegion m_Region;
    mutable int m_AtlasEdition = 0;
    mutable std::shared_ptr<Texture> m_OwnTexture;
    mutable std::shared_ptr<Texture> m_RepeatingTexture;
};

} // namespace engine

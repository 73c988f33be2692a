#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// Pixels in memory: rows from the top, red, green, blue and alpha, with the colour premultiplied by alpha.
class Bitmap {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap(int width, int height, Pixel fill = {});

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Pixel& At(int x, int y) { return m_Pixels[static_cast<std::size_t>(y * m_Width + x)]; }
    const Pixel& At(int x, int y) const { return m_Pixels[static_cast<std::size_t>(y * m_Width + x)]; }

    /// A larger copy, moved right and down by `margin`, whose new pixels repeat the nearest edge.
    Bitmap Extended(int margin, int width, int height) const;
    /// The next mipmap level.
    Bitmap Halved() const;

private:
    int m_Width;
    int m_Height;
    std::vector<Pixel> m_Pixels;
};

} // namespace engine

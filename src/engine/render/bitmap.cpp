/*
 * Holds a picture's pixels and makes changed copies of it, one padded and one of half the size.
 * Both copies repeat edge pixels, so the source needs at least one pixel.
 */
#include "engine/render/bitmap.hpp"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Two channels at a time, each with a spare byte for its carry.
Bitmap::Pixel Average(Bitmap::Pixel a, Bitmap::Pixel b, Bitmap::Pixel c, Bitmap::Pixel d) {
    // Four channels of 255 plus the rounding 2 make 1022, which stays clear of the channel 16 bits
    // higher. Values 1, 2, 2, 2 give (7 + 2) >> 2 = 2.
    constexpr std::uint32_t kEveryOther = 0x00ff00ff, kRounding = 0x00020002;
    const auto average = [&](int shift) {
        const auto pair = [shift](Bitmap::Pixel pixel) {
            return std::bit_cast<std::uint32_t>(pixel) >> shift & kEveryOther;
        };
        // The mask drops the bits that the shift pushed down from the upper channel.
        return ((pair(a) + pair(b) + pair(c) + pair(d) + kRounding) >> 2 & kEveryOther) << shift;
    };
    return std::bit_cast<Bitmap::Pixel>(average(0) | average(8));
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width * height), fill) {}

// Needs `width` to be at least `margin + m_Width`. A row a b with margin 1 and width 5 becomes a a
// b b b; rows above and below repeat the nearest one.
Bitmap Bitmap::Extended(int margin, int width, int height) const {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        const Pixel* source = &At(0, std::clamp(y - margin, 0, m_Height - 1));
        Pixel* const row = &result.At(0, y);
        std::fill_n(row, margin, source[0]);
        std::fill(std::copy_n(source, m_Width, row + margin), row + width, source[m_Width - 1]);
    }
    return result;
}

// An odd last column or row is left out: width 5 gives 2, from columns 0 to 3. A side of 1 stays
// 1, its pixel being averaged with itself.
Bitmap Bitmap::Halved() const {
    Bitmap result(std::max(1, m_Width / 2), std::max(1, m_Height / 2));
    const int width = result.m_Width;
    const int toRight = m_Width > 1 ? 1 : 0;
    for (int y = 0; y < result.m_Height; ++y) {
        const Pixel* top = &At(0, 2 * y);
        const Pixel* bottom = &At(0, std::min(2 * y + 1, m_Height - 1));
        Pixel* const row = &result.At(0, y);
        for (int x = 0; x < width; ++x, top += 2, bottom += 2) {
            row[x] = Average(top[0], top[toRight], bottom[0], bottom[toRight]);
        }
    }
    return result;
}

} // namespace engine

#include "engine/render/bitmap.hpp"

#include <algorithm>

namespace engine {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width * height), fill) {}

Bitmap Bitmap::Extended(int margin, int width, int height) const {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        const int row = std::clamp(y - margin, 0, m_Height - 1);
        for (int x = 0; x < width; ++x) result.At(x, y) = At(std::clamp(x - margin, 0, m_Width - 1), row);
    }
    return result;
}

Bitmap Bitmap::Halved() const {
    Bitmap result(std::max(1, m_Width / 2), std::max(1, m_Height / 2));
    for (int y = 0; y < result.m_Height; ++y) {
        const int top = 2 * y;
        const int bottom = std::min(top + 1, m_Height - 1);
        for (int x = 0; x < result.m_Width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, m_Width - 1);
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const int sum = At(left, top)[channel] + At(right, top)[channel] + At(left, bottom)[channel] +
                                At(right, bottom)[channel];
                result.At(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return result;
}

} // namespace engine

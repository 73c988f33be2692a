/*
 * Turns PNG bytes into a premultiplied RGBA bitmap, and writes a bitmap to disk as an RGB PNG,
 * both through libpng's simplified interface. Decoding reads the header first, because its width
 * and height size the bitmap, and then the pixels. A step that fails throws with the library's
 * message, and `PngImage` frees its state as the exception leaves.
 */
#include "engine/platform/image_file.hpp"

#include <png.h>

#include <cstdint>
#include <vector>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

// The library's own form of a picture in memory, which it frees whatever happens.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    // True for an error but not for a mere warning, after which the pixels are still usable.
    bool HasFailed() const { return PNG_IMAGE_FAILED(*this); }
};

// Scales the colours by alpha in integers, with 127 added for rounding: 200 at alpha 128 gives
// (25600 + 127) / 255 = 100. Opaque pixels would come out unchanged, so they are skipped.
void Premultiply(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (Bitmap::Pixel* pixel = &bitmap.At(0, y); pixel != &bitmap.At(0, y) + bitmap.Width(); ++pixel) {
            const unsigned alpha = (*pixel)[3];
            if (alpha == 255) continue;
            for (int channel = 0; channel < 3; ++channel)
                (*pixel)[channel] = static_cast<std::uint8_t>(((*pixel)[channel] * alpha + 127) / 255);
        }
    }
}

} // namespace

// Straight into the bitmap's own memory: a screen-sized picture is decoded while the game waits.
Bitmap DecodePng(std::string_view bytes) {
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw Error("Cannot handle a picture: {}", image.message);
    // Has to be read before the next line overwrites the format that the header gave.
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, &bitmap.At(0, 0), 0, nullptr) || image.HasFailed())
        throw Error("Cannot handle a picture: {}", image.message);
    if (hasAlpha) Premultiply(bitmap);
    return bitmap;
}

void SavePng(const Bitmap& opaquePicture, const std::filesystem::path& file) {
    std::vector<std::uint8_t> colors;
    colors.reserve(3 * static_cast<std::size_t>(opaquePicture.Width() * opaquePicture.Height()));
    for (int y = 0; y < opaquePicture.Height(); ++y) {
        for (int x = 0; x < opaquePicture.Width(); ++x) {
            const Bitmap::Pixel& pixel = opaquePicture.At(x, y);
            // Drops the alpha without undoing any premultiplication, so the colours come out right
            // only for opaque pixels.
            colors.insert(colors.end(), pixel.begin(), pixel.begin() + 3);
        }
    }
    PngImage image;
    image.width = static_cast<png_uint_32>(opaquePicture.Width());
    image.height = static_cast<png_uint_32>(opaquePicture.Height());
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, file.c_str(), 0, colors.data(), 0, nullptr))
        throw Error("Cannot write {}: {}", file.string(), image.message);
}

} // namespace engine

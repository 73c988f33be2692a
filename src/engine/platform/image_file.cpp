#include "engine/platform/image_file.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <span>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Owned(SDL_Surface* surface) {
    if (!surface) throw Error("Cannot handle a picture: {}", SDL_GetError());
    return {surface, SDL_FreeSurface};
}

std::uint8_t* Row(const Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
}

bool IsPlainRgb(const Surface& surface) {
    return surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get());
}

void CopyOpaque(const std::uint8_t* source, std::span<Bitmap::Pixel> row) {
    for (Bitmap::Pixel& pixel : row) {
        pixel = {source[0], source[1], source[2], 255};
        source += 3;
    }
}

void CopyPremultiplied(const std::uint8_t* source, std::span<Bitmap::Pixel> row) {
    std::memcpy(row.data(), source, row.size_bytes());
    for (Bitmap::Pixel& pixel : row) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        const auto scaled = [&](int channel) {
            return static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        };
        pixel = alpha == 0 ? Bitmap::Pixel{} : Bitmap::Pixel{scaled(0), scaled(1), scaled(2), pixel[3]};
    }
}

} // namespace

Bitmap DecodePng(std::string_view bytes) {
    // Left to the first load, this would race between threads.
    [[maybe_unused]] static const int kFormats = IMG_Init(IMG_INIT_PNG);
    Surface surface =
        Owned(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 && !IsPlainRgb(surface))
        surface = Owned(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));

    const int width = surface->w;
    const auto copyRow = IsPlainRgb(surface) ? CopyOpaque : CopyPremultiplied;
    Bitmap bitmap(width, surface->h);
    for (int y = 0; y < bitmap.Height(); ++y) copyRow(Row(surface, y), std::span(&bitmap.At(0, y), width));
    return bitmap;
}

void SavePng(const Bitmap& opaquePicture, const std::filesystem::path& file) {
    const int width = opaquePicture.Width();
    const int height = opaquePicture.Height();
    const Surface surface = Owned(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) std::memcpy(Row(surface, y) + 3 * x, opaquePicture.At(x, y).data(), 3);
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Error("Cannot write {}: {}", file.string(), SDL_GetError());
}

} // namespace engine

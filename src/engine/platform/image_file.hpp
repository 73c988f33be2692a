#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/bitmap.hpp"

namespace engine {

// Both throw when they fail.
Bitmap DecodePng(std::string_view bytes);
void SavePng(const Bitmap& opaquePicture, const std::filesystem::path& file);

} // namespace engine

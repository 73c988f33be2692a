#pragma once

#include <filesystem>

#include "engine/render/bitmap.hpp"

namespace engine {

class DrawList;

// Draw a frame into memory. They need no window or display: the first call makes an offscreen graphics context.
// Both throw when that or the file cannot be made.
Bitmap TakeScreenshot(const DrawList& list);
void SaveScreenshot(const DrawList& list, const std::filesystem::path& file);

} // namespace engine

#include "engine/platform/screenshot.hpp"

#include "engine/platform/gl_surface.hpp"
#include "engine/platform/image_file.hpp"

namespace engine {

Bitmap TakeScreenshot(const DrawList& list) {
    // Never closed: at exit the graphics driver may already have shut itself down.
    static GlSurface& surface = *new GlSurface(GlSurface::Kind::Offscreen, "", 1, 1);
    return surface.Backend().Capture(list);
}

void SaveScreenshot(const DrawList& list, const std::filesystem::path& file) { SavePng(TakeScreenshot(list), file); }

} // namespace engine

#include "engine/platform/gl_surface.hpp"

#include <SDL.h>

#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/errors.hpp"

namespace engine {
namespace {

template <class Pointer>
Pointer Checked(Pointer made) {
    if (!made) throw Error("Cannot open a window with OpenGL ES 3: {}", SDL_GetError());
    return made;
}

SDL_Window* OpenWindow(GlSurface::Kind kind, const std::string& title, int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags =
        kind == GlSurface::Kind::Shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    return Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | flags));
}

// With no display SDL falls back on drawing into memory, where the game would run unseen.
bool FellBackOnMemory() {
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

#if defined(__SANITIZE_ADDRESS__)
// The leak check runs after the graphics driver has unloaded itself, so what the driver keeps for the life of the
// process would show as leaks of an unknown module. Keeping every library that is loaded now lets the check name them.
void KeepTheDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void KeepTheDriverLoaded() {}
#endif

} // namespace

GlSurface::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen && !SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("Cannot open a window: {}", SDL_GetError());
    if (kind == Kind::Shown && FellBackOnMemory()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("Cannot open a window: there is no display");
    }
}

GlSurface::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlSurface::GlSurface(Kind kind, const std::string& title, int width, int height)
    : m_Video(kind),
      m_Window(OpenWindow(kind, title, width, height), SDL_DestroyWindow),
      m_Context(Checked(SDL_GL_CreateContext(m_Window.get())), SDL_GL_DeleteContext) {
    KeepTheDriverLoaded();
}

GlBackend& GlSurface::Backend() {
    SDL_GL_MakeCurrent(m_Window.get(), m_Context.get());
    return m_Backend;
}

} // namespace engine

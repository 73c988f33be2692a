#pragma once

#include <memory>
#include <string>

#include "engine/platform/gl_backend.hpp"

struct SDL_Window;

namespace engine {

/// A system window with its own graphics context and backend: what the game's window and screenshots both stand on.
class GlSurface {
public:
    enum class Kind { Shown, Offscreen };

    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    GlSurface(Kind kind, const std::string& title, int width, int height);

    SDL_Window* SystemWindow() const { return m_Window.get(); }
    /// Makes the context current.
    GlBackend& Backend();

private:
    /// Keeps the system's video service running.
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
    GlBackend m_Backend;
};

} // namespace engine

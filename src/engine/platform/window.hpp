#pragma once

#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/platform/gl_surface.hpp"

union SDL_Event;

namespace engine {

class DrawList;

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
};

/// What the main loop has to act on. Pointer, keys and text go straight to `Input`.
struct WindowEvents {
    bool quit = false;
    /// Set when the window gained or lost the focus.
    std::optional<bool> focus;
};

/// The game's window. Scenes are laid out for the shape that it opens with (held between 4:3 and about 21:9), so when
/// it is resized the picture keeps that shape and is centred; `Screen::Size` is the picture's size in real pixels.
class Window {
public:
    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);

    WindowEvents PollEvents();
    /// False while minimised or hidden, when there is no point in drawing.
    bool IsVisible() const;
    /// Shows a frame, waiting for the display's refresh where the driver can. A still screen is left alone.
    void Present(const DrawList& list);

private:
    void FitPicture();
    void MovePointer(int x, int y) const;
    void FeedInput(const SDL_Event& event) const;

    GlSurface m_Surface;
    float m_Aspect;
    Viewport m_Viewport;
    Vec2 m_DrawableSize{};
    Vec2 m_WindowSize{};
    /// Whether the system can be trusted to have kept the last frame on the screen.
    bool m_IsShowing = false;
};

} // namespace engine

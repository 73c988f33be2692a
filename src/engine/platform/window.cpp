/*
 * Passes SDL's events on to `Input` and puts drawn frames on the window. `FitPicture` works out
 * the sizes and the viewport that `MovePointer` and `Present` rely on, so it runs in the
 * constructor and again whenever the size changes. `m_IsShowing` ties events to drawing: a window
 * event clears it, and the next `Present` then shows its frame even if nothing in it has changed.
 */
#include "engine/platform/window.hpp"

#include <SDL.h>

#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {

constexpr int kLeastHeight = 240;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_z: return Key::Z;
        case SDLK_x: return Key::X;
        case SDLK_SPACE: return Key::Space;
        default: return std::nullopt;
    }
}

// SDL repeats the key-down event while a key is held, so `PressKey` is called again for each
// repeat. A key that `KeyOf` does not know is ignored.
void FeedKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyOf(event.keysym.sym);
    const bool isDown = event.state == SDL_PRESSED;
    if (key == Key::Back) Input::SetBackHeld(isDown);
    if (key) Input::SetHeld(*key, isDown);
    if (key && isDown) Input::PressKey(*key);
}

} // namespace

// The cast keeps the division out of integers: 1280 / 720 has to give 1.78, not 1.
Window::Window(const WindowOptions& options)
    : m_Surface(GlSurface::Kind::Shown, options.title, options.width, options.height),
      m_Aspect(std::clamp(static_cast<float>(options.width) / options.height, Screen::kNarrowestAspect,
                          Screen::kWidestAspect)) {
    SDL_SetWindowMinimumSize(m_Surface.SystemWindow(), RoundToInt(kLeastHeight * Screen::kNarrowestAspect),
                             kLeastHeight);
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
    // Sets the viewport and sizes for the first frame and pointer event, without waiting for a
    // size event.
    FitPicture();
}

WindowEvents Window::PollEvents() {
    WindowEvents events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            events.quit = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            // The system may have lost the window's contents, so the next frame must be shown
            // again.
            m_IsShowing = false;
            // If the focus changes more than once in a poll, the last change wins.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focus = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focus = false;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitPicture();
        } else {
            FeedInput(event);
        }
    }
    return events;
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(m_Surface.SystemWindow()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::Present(const DrawList& list) {
    GlBackend& backend = m_Surface.Backend();
    const bool hasChanged = backend.Play(list);
    // The exchange stands first so that it runs on every call; behind `!hasChanged` it would be
    // skipped for a changed frame, and the flag would stay false.
    if (std::exchange(m_IsShowing, true) && !hasChanged) return;
    backend.Show(m_Viewport);
    SDL_GL_SwapWindow(m_Surface.SystemWindow());
}

void Window::FitPicture() {
    glm::ivec2 window;
    glm::ivec2 drawable;
    SDL_GetWindowSize(m_Surface.SystemWindow(), &window.x, &window.y);
    SDL_GL_GetDrawableSize(m_Surface.SystemWindow(), &drawable.x, &drawable.y);
    // At least 1, because `MovePointer` divides by the window size.
    m_WindowSize = glm::max(window, 1);
    m_DrawableSize = glm::max(drawable, 1);

    const Rect picture = Screen::FitPicture(m_DrawableSize, m_Aspect);
    m_Viewport = {RoundToInt(picture.min.x), RoundToInt(picture.min.y), RoundToInt(picture.Width()),
                  RoundToInt(picture.Height())};
    Screen::SetSize(picture.Size());
}

void Window::MovePointer(int x, int y) const {
    // The mouse comes in window units, which differ from pixels on a scaled display, and counts y
    // from the top, while `Input` gets it from the picture's bottom. With a 1280x720 window,
    // 2560x1440 pixels and a viewport at 0,0, the point (100, 50) becomes (200, 100) and then
    // (200, 1340).
    const Vec2 pixel = Vec2{x, y} * m_DrawableSize / m_WindowSize;
    Input::MovePointer({pixel.x - m_Viewport.x, m_DrawableSize.y - pixel.y - m_Viewport.y});
}

// SDL reports the first finger on a touch screen as the mouse.
void Window::FeedInput(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEMOTION: MovePointer(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Moves first, so that the press or release lands where it happened even if no motion
            // event came before it.
            MovePointer(event.button.x, event.button.y);
            event.type == SDL_MOUSEBUTTONDOWN ? Input::PressPointer() : Input::ReleasePointer();
            break;
        case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY); break;
        case SDL_KEYUP:
        case SDL_KEYDOWN: FeedKey(event.key); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        default: break;
    }
}

} // namespace engine

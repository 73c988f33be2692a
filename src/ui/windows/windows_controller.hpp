#pragma once

#include "framework/startup/controller.hpp"
#include "ui/windows/input_blocker.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class PublicBackground;

/// Keeps the windows that open by themselves waiting, such as the story while a dialog runs or is due to start.
class IWindowsHolder {
public:
    virtual ~IWindowsHolder() = default;
    virtual bool HoldsWindows() const = 0;
};

/// Keeps a scene's windows in order. One is active at a time; opening another covers it and puts it on a stack, from
/// which it comes back. The shared background follows whichever is on top, and the board is blocked meanwhile.
class WindowsController : public Controller<WindowsController>, public IInputBlocker, public IMasterController {
public:
    /// Registers the root's direct children; windows added later open on their own.
    void Preload() override;
    /// Finds the scene's holders of windows.
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;

    /// Opens a window that the player did not ask for, by `open` or else by its Show: in the next frame in which
    /// nothing holds the windows, in the order asked. Asked again while it waits, it opens once, as it was asked last.
    /// Where the scene has no stack, it opens at once.
    static void OpenByItself(const Ref<Window>& window, Callback<> open = {});
    /// Whether a window asked to open by itself now would wait.
    bool HoldsWindows() const;

    /// The first registered window of a class, or none.
    template <class T>
    Ref<T> TryGetWindow() const {
        for (const Ref<Window>& window : m_AllWindows) {
            if (const Ref<T> match = window.As<T>()) return match;
        }
        return nullptr;
    }

    /// A closing window stays active until it has gone.
    Ref<Window> ActiveWindow() const { return m_ActiveWindow; }
    bool HasActiveWindow() const { return static_cast<bool>(m_ActiveWindow); }
    bool BlocksClick() const override { return HasActiveWindow(); }

    // The covered windows.
    /// First drops the top one, if it may no longer be shown.
    bool HasAnyWindowInStack();
    void RemoveWindowFromStack(const Ref<Window>& window);

    // The background.
    bool CloseByBackgroundEnabled() const { return m_CloseByBackgroundEnabled; }
    void SetCloseByBackgroundEnabled(bool enabled) { m_CloseByBackgroundEnabled = enabled; }
    /// Gives it the window's own colours, if the window has any.
    void SetCustomBack(const Window& window);

private:
    void FindAllWindows();
    void SubscribeWindows();

    void AtWindowBecomeShow(const Ref<Window>& sender, bool needEnableWindowInStack);
    void AtWindowBecomeHide(const Ref<Window>& sender);
    void AtWindowEndHide(const Ref<Window>& sender);
    void AtBackgroundClick();

    Routine CRT_OpenWhenFree();
    void CoverActiveWindow(const Ref<Window>& opening);
    void Unpause(const Ref<Window>& held) const;
    void DressBackground(const Window& window, bool fromZero, bool withGradient);

    Ref<PublicBackground> background;
    Ref<Node> root;

    std::vector<Ref<Window>> m_AllWindows;
    /// The last is the top.
    std::vector<Ref<Window>> m_ShowStack;
    Ref<Window> m_ActiveWindow;
    /// The covered window being dropped, whose notices are not those of a real close.
    Ref<Window> m_Dropped;
    bool m_CloseByBackgroundEnabled = true;
    std::vector<Ref<IWindowsHolder>> m_Holders;
    /// The windows that wait to open by themselves, with what opens each.
    std::vector<std::pair<Ref<Window>, Callback<>>> m_Waiting;

    DESCRIBE(WindowsController, (Component), background, root)
};

} // namespace qb

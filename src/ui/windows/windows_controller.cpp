/*
 * Keeps one window active and stacks those it covers, driven by the notices that the windows
 * raise. A window shown over another is held until the covered one has hidden, then released by
 * Unpause. When the active window starts to close, the background is dressed for the top of the
 * stack; when the close ends, that window is popped, made active and brought back. Windows that
 * open by themselves wait in a queue until no holder keeps them back.
 */
#include "ui/windows/windows_controller.hpp"

#include "ui/windows/public_background.hpp"
#include "ui/windows/ui_sound.hpp"

namespace qb {

REGISTER(WindowsController, Stage{PhaseM2, 90}, Stage{PhaseC2, 320});

void WindowsController::Preload() {
    Controller::Preload();
    FindAllWindows();
    SubscribeWindows();
    background->OnClick.Subscribe(this, &WindowsController::AtBackgroundClick);
}

void WindowsController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_Holders = WithRole<IWindowsHolder>(controllers);
}

void WindowsController::OpenByItself(const Ref<Window>& window, Callback<> open) {
    if (!open) open = {window, [window] { window->Show(); }};
    const Ref<WindowsController> stack = Instance();
    if (!stack) return open();
    auto& waiting = stack->m_Waiting;
    const bool isIdle = waiting.empty();
    // A second request for a waiting window replaces the first and moves to the end of the queue.
    const auto same = std::ranges::find(waiting, window, &std::pair<Ref<Window>, Callback<>>::first);
    if (same != waiting.end()) waiting.erase(same);
    waiting.emplace_back(window, std::move(open));
    // A queue that was not empty already has a routine waiting on it, so another is not started.
    if (isIdle) stack->StartRoutine(stack->CRT_OpenWhenFree());
}

bool WindowsController::HoldsWindows() const {
    return std::ranges::any_of(m_Holders,
                               [](const Ref<IWindowsHolder>& holder) { return holder && holder->HoldsWindows(); });
}

// A dialog that ends may start the next one in the same frame, so the windows look again a frame later.
Routine WindowsController::CRT_OpenWhenFree() {
    do {
        co_await NextFrame{};
    } while (HoldsWindows());
    // The queue is emptied before the callbacks run, so a request made by one of them starts a
    // routine of its own.
    for (const auto& [window, open] : std::exchange(m_Waiting, {})) open();
}

void WindowsController::FindAllWindows() {
    // Only direct children of the root are found; a window nested deeper is not subscribed to.
    for (const Ref<Node>& child : root->Children()) {
        if (const Ref<Window> window = child->GetComponent<Window>()) m_AllWindows.push_back(window);
    }
}

void WindowsController::SubscribeWindows() {
    for (const Ref<Window>& window : m_AllWindows) {
        window->OnBecomeShow.Subscribe(this, &WindowsController::AtWindowBecomeShow);
        window->OnBeckomeHide.Subscribe(this, &WindowsController::AtWindowBecomeHide);
        window->OnEndHide.Subscribe(this, &WindowsController::AtWindowEndHide);
    }
}

// More than a query: a top window that may no longer come back is dropped and closed here.
bool WindowsController::HasAnyWindowInStack() {
    if (m_ShowStack.empty()) return false;
    const Ref<Window> top = m_ShowStack.back();
    if (top && !top->CanWindowOpen()) {
        RemoveWindowFromStack(top);
        // The mark makes both hide handlers skip the notices that ForceHide raises. The earlier
        // mark is put back afterwards, because a listener may cause another drop meanwhile.
        const Ref<Window> outer = std::exchange(m_Dropped, top);
        top->ForceHide();
        m_Dropped = outer;
    }
    return !m_ShowStack.empty();
}

// Compares with a copy, as erasing shifts the elements and would change a reference into the stack
// midway.
void WindowsController::RemoveWindowFromStack(const Ref<Window>& window) { std::erase(m_ShowStack, Ref(window)); }

void WindowsController::SetCustomBack(const Window& window) {
    const WindowConfig& config = window.Config();
    if (config.useCustomBack) background->SetCustomBack(config.topColor, config.bottomColor);
}

void WindowsController::AtWindowBecomeShow(const Ref<Window>& sender, bool needEnableWindowInStack) {
    if (m_ActiveWindow && m_ActiveWindow != sender) {
        CoverActiveWindow(sender);
        sender->HoldShow(needEnableWindowInStack);
    }
    // Comes before `m_ActiveWindow` is set, so that the check still tells whether another window
    // was active.
    DressBackground(*sender, !HasActiveWindow(), sender->Config().needIUGradient);
    m_ActiveWindow = sender;
}

void WindowsController::AtWindowBecomeHide(const Ref<Window>& sender) {
    if (sender == m_Dropped) return;
    if (HasAnyWindowInStack()) RemoveWindowFromStack(m_ActiveWindow);
    if (HasAnyWindowInStack()) {
        // The window stays on the stack until the close ends. An empty reference also counts as a
        // stacked window, so it is popped here and the background hides.
        if (const Ref<Window> top = m_ShowStack.back()) return DressBackground(*top, false, false);
        m_ShowStack.pop_back();
    }
    background->DoHide(sender->Config().showTime);
}

void WindowsController::AtWindowEndHide(const Ref<Window>& sender) {
    if (sender == m_Dropped) return;
    // Empty references go first, so that the window taken from the top below can be used.
    std::erase(m_ShowStack, Ref<Window>());
    if (!HasAnyWindowInStack()) {
        m_ActiveWindow = nullptr;
        // The window that was to come back may have been dropped during the close, and left the background up.
        if (background->IsShown()) background->DoHide(sender->Config().showTime);
        return;
    }
    const Ref<Window> uncovered = m_ActiveWindow = m_ShowStack.back();
    m_ShowStack.pop_back();
    DressBackground(*uncovered, false, uncovered->Config().needIUGradient);
    uncovered->TempUnhide();
}

void WindowsController::AtBackgroundClick() {
    // A held window also counts as playing its show, so a tap cannot cancel it while it waits.
    if (!m_CloseByBackgroundEnabled || !m_ActiveWindow || m_ActiveWindow->IsPlayingShowTween()) return;
    // A tap beside a window closes it as its close button would, with the same sound.
    IUiSound::Play("tap", GetNode().Path());
    m_ActiveWindow->Hide();
}

// Covering a window that is closing completes its close, which may make the one below it active: that is covered too.
void WindowsController::CoverActiveWindow(const Ref<Window>& opening) {
    while (m_ActiveWindow && m_ActiveWindow != opening) {
        const Ref<Window> covered = m_ActiveWindow;
        covered->TempHide({this, [this, opening] { Unpause(opening); }});
        // A changed active window means that the covered one was closing and has now finished, so
        // it must not go on the stack.
        if (m_ActiveWindow != covered) continue;
        if (!covered->IsNotNeedAddToStack()) m_ShowStack.push_back(covered);
        return;
    }
}

// Runs when a covered window's hide animation ends; only the window that is active by then is
// released.
void WindowsController::Unpause(const Ref<Window>& held) const {
    // It may itself have been covered while it waited.
    if (!held || held != m_ActiveWindow) return;
    held->ReleaseShow();
}

void WindowsController::DressBackground(const Window& window, bool fromZero, bool withGradient) {
    background->DoAlpha(window.Config().backAlpha, fromZero, withGradient);
    SetCustomBack(window);
    background->allowCloseClick = window.Config().allowBackClose;
}

} // namespace qb

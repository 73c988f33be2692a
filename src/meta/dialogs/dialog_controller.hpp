#pragma once

#include "engine/tween/tween.hpp"
#include "framework/startup/controller.hpp"
#include "meta/dialogs/dialog_config.hpp"
#include "ui/windows/input_blocker.hpp"
#include "ui/windows/window.hpp"
#include "ui/windows/windows_controller.hpp"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

namespace qb {

class DialogCharacter;
class DialogField;
class DialogSkipSoftButton;
class IDialogActiveListener;
class TapGuard;

/// The dialog's panel, which says when it has closed.
class DialogPanel : public Component, public IHideCompletableUI {
    DESCRIBE(DialogPanel, (Component))
};

/// Plays the story's dialogs in the room scene, one at a time: the characters move, the line is written out, and a tap
/// brings the next.
class DialogController : public Controller<DialogController>,
                         public IInputBlocker,
                         public IMasterController,
                         public IWindowsHolder {
public:
    /// In holiday play the dialog is the holiday's. One that cannot be found is logged and completes at once.
    void ShowDialog(int room, std::string_view dialogName);
    void ShowDialog(DialogConfig config);

    /// Writes the line out in full or, once it is, goes on. Ignored while the characters move.
    void SkipStep();
    /// Ends the dialog.
    void HardSkip();

    /// The dialog on the screen, if any.
    const DialogConfig* CurrentDialog() const { return IsOpen() ? &m_CurrentDialogConfig : nullptr; }
    /// Also for a moment after the dialog has closed, whose hurried taps were meant for it.
    bool BlocksClick() const override;
    /// A window that opens by itself waits for the dialog's end.
    bool HoldsWindows() const override { return IsOpen(); }

    /// Once for every dialog, after the panel has closed. A handler may start the next dialog.
    Event<DialogConfig> OnDialogComplete;

    void Init() override;
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;

private:
    bool IsOpen() const { return panel->IsActiveSelf(); }
    void StartPhrase(std::size_t id);
    void WritePhrase();
    void AtScrumbleComplete();
    void CompleteDialog();
    void AtClosed();
    void TellListeners(bool active) const;

    Ref<Node> panel;
    /// Dims the room behind the characters.
    Ref<CanvasGroup> shade;
    Ref<DialogCharacter> leftCharacter;
    Ref<DialogCharacter> rightCharacter;
    Ref<DialogField> dialogField;
    Ref<Button> skipArea;
    Ref<Button> hardSkip;
    Ref<DialogSkipSoftButton> m_DialogSkipSoftButton;
    /// Takes the taps that come just after the close, over whatever lay behind the dialog.
    Ref<TapGuard> tapGuard;

    std::vector<Ref<IDialogActiveListener>> m_DialogActiveListeners;
    DialogConfig m_CurrentDialogConfig;
    std::size_t m_DialogStep = 0;
    /// The characters' moves, the writing or the closing.
    Tween m_MainTween;
    bool m_SkipEnabled = false;
    bool m_IsClosing = false;

    DESCRIBE(DialogController, (), panel, shade, leftCharacter, rightCharacter, dialogField, skipArea, hardSkip,
             m_DialogSkipSoftButton, tapGuard)
};

} // namespace qb

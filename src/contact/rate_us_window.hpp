#pragma once

#include "content/localization/localized_text.hpp"
#include "engine/ui/button.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// The three questions of the prompt: whether the player likes the game, then what to do about it.
enum class RateUsState { First = 0, AtNo = 1, AtOk = 2 };
DESCRIBE_ENUM(RateUsState, First, AtNo, AtOk)

/// The texts of one state, as localization keys.
struct RateUsInfo {
    RateUsState state = RateUsState::First;
    std::string text;
    std::string ok;
    std::string no;

    DESCRIBE(RateUsInfo, (), state, text, ok, no)
};

/// Asks whether the player likes the game. "Yes" leads to the offer to rate it, "no" to the offer to write to support;
/// the answer to the second question closes the window and tells the controller.
class RateUsWindow : public Window {
public:
    Event<> OnRateUsNow;
    Event<> OnRateusLater;
    Event<> OnSupport;
    Event<> OnComplete;

    RateUsState CurrentState() const { return currentState; }
    /// Shows the texts of a state at once; the scene must describe every state.
    void SetState(RateUsState state);
    /// Shrinks the question away and brings it back in the new state.
    void ChangeState(RateUsState state);

private:
    void Awake() override;
    void AtBecomeShow() override;
    void AtBecomeHide() override;
    void AtOk();
    void AtNo();
    void AtNeverRemind();
    const RateUsInfo& InfoOf(RateUsState state) const;

    Ref<Node> character;
    Ref<Node> root;
    Ref<LocalizedText> mainText;
    Ref<LocalizedText> okText;
    Ref<LocalizedText> noText;
    Ref<Button> okButton;
    Ref<Button> noButton;
    Ref<Button> neverRemindButton;
    /// Closing postpones the prompt, as "later" does.
    Ref<Button> closeButton;
    /// Where the character stands while the window is open, and where it slides in from and out to.
    Vec2 characterAnchorPosition;
    Vec2 characterMovedAnchor;
    std::vector<RateUsInfo> infos;

    RateUsState currentState = RateUsState::First;
    Tween swapTween;
    Tween m_CharacterTween;

    DESCRIBE(RateUsWindow, (Window), character, root, mainText, okText, noText, okButton, noButton, neverRemindButton,
             closeButton, characterAnchorPosition, characterMovedAnchor, infos)
};

} // namespace qb

/*
 * Leads the player through two questions and reports the second answer as an event. Each showing
 * starts again at First; OK or No swaps in the next question, and the answer to that one raises
 * its event and hides the window. Answers given while swapTween runs are ignored, so none counts
 * for a question that is being replaced. The rest of the interface is hidden while the window is
 * open.
 */
#include "contact/rate_us_window.hpp"

#include "ui/windows/interface_hider.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {
namespace {

using namespace TweenHelper;

constexpr float kCharacterInTime = 0.4f;
constexpr float kCharacterOutTime = 0.2f;
constexpr float kSwapHalfTime = 0.2f;

} // namespace

REGISTER(RateUsWindow);

void RateUsWindow::Awake() {
    // Called only for its exception: a state without texts fails here, not at the player's press.
    for (const RateUsState state : {RateUsState::First, RateUsState::AtNo, RateUsState::AtOk}) InfoOf(state);
    okButton->OnClick.Subscribe(this, &RateUsWindow::AtOk);
    noButton->OnClick.Subscribe(this, &RateUsWindow::AtNo);
    neverRemindButton->OnClick.Subscribe(this, &RateUsWindow::AtNeverRemind);
    closeButton->OnClick.Subscribe(this, &Window::Hide);
}

const RateUsInfo& RateUsWindow::InfoOf(RateUsState state) const {
    // If a state is listed twice, the first entry wins.
    for (const RateUsInfo& info : infos) {
        if (info.state == state) return info;
    }
    throw Error("the rate-us window has no texts for the state {}", static_cast<int>(state));
}

void RateUsWindow::SetState(RateUsState state) {
    const RateUsInfo& info = InfoOf(state);
    mainText->SetKey(info.text);
    okText->SetKey(info.ok);
    noText->SetKey(info.no);
    currentState = state;
    neverRemindButton->GetNode().SetActive(state == RateUsState::AtOk);
}

void RateUsWindow::ChangeState(RateUsState state) {
    // The texts change at scale 0, halfway through the 0.4 seconds, so the player does not see
    // them switch.
    swapTween.Kill();
    swapTween = Tweens::NewSequence()
                    .Append(TweenDoScale(root, 0.0f, kSwapHalfTime))
                    .AppendCallback({this, [this, state] { SetState(state); }})
                    .Append(TweenDoScale(root, 1.0f, kSwapHalfTime))
                    .SetLink(this);
}

void RateUsWindow::AtBecomeShow() {
    // Closing the window in mid-swap can leave the root shrunk and a state change pending; both
    // are undone before the first question is set.
    swapTween.Kill();
    root->SetLocalScale(1.0f);
    SetState(RateUsState::First);
    // Stops a slide-out that may still be running, so that two tweens do not pull at the
    // character.
    m_CharacterTween.Kill();
    character->SetLocalPosition(characterMovedAnchor);
    character->SetLocalScale(1.0f);
    m_CharacterTween = TweenDOLocalMove(character, characterAnchorPosition, kCharacterInTime).SetLink(this);
    UIMaster::InterfaceHider()->SetInterfacesVisible(false);
}

void RateUsWindow::AtBecomeHide() {
    Window::AtBecomeHide();
    UIMaster::InterfaceHider()->SetInterfacesVisible(true);
    m_CharacterTween.Kill();
    m_CharacterTween = TweenDOLocalMove(character, characterMovedAnchor, kCharacterOutTime).SetLink(this);
}

void RateUsWindow::AtOk() {
    if (swapTween.IsActive()) return;
    switch (currentState) {
        // Returns past Hide, so the first answer keeps the window open.
        case RateUsState::First: return ChangeState(RateUsState::AtOk);
        case RateUsState::AtNo: OnSupport(); break;
        case RateUsState::AtOk: OnRateUsNow(); break;
    }
    Hide();
}

void RateUsWindow::AtNo() {
    if (swapTween.IsActive()) return;
    switch (currentState) {
        case RateUsState::First: return ChangeState(RateUsState::AtNo);
        // Declining to write ends the prompt for good, whereas "later" below does not complete it.
        case RateUsState::AtNo: OnComplete(); break;
        case RateUsState::AtOk: OnRateusLater(); break;
    }
    Hide();
}

void RateUsWindow::AtNeverRemind() {
    if (swapTween.IsActive() || currentState != RateUsState::AtOk) return;
    OnComplete();
    Hide();
}

} // namespace qb

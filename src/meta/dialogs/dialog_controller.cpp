/*
 * Plays a dialog as a chain of tweens, each of whose ends starts the next step. ShowDialog opens
 * the panel, StartPhrase moves the characters and WritePhrase writes the line; a tap on the
 * finished line leads through AtScrumbleComplete to the next phrase. Past the last phrase, or on a
 * hard skip, CompleteDialog plays the closing and AtClosed reports the end. m_MainTween holds the
 * stage that is running, so it must be killed before another stage cuts in.
 */
#include "meta/dialogs/dialog_controller.hpp"

#include "board/field/play_type_master.hpp"
#include "engine/ui/canvas_group.hpp"
#include "meta/dialogs/dialog_character.hpp"
#include "meta/dialogs/dialog_field.hpp"
#include "meta/dialogs/dialog_skip_soft_button.hpp"
#include "meta/dialogs/dialog_utils.hpp"
#include "ui/windows/interface_hider.hpp"
#include "ui/windows/tap_guard.hpp"

namespace qb {
namespace {

constexpr float kShadeTime = 0.4f;
/// A player who taps through a dialog quickly taps about three times a second.
constexpr float kTapsAfterTheClose = 0.4f;

const DialogConfig* FindDialog(int room, std::string_view dialogName) {
    std::shared_ptr<DialogsRoomConfig> sheet;
    // The story waits for the dialog's end, so a broken sheet must not stop it any more than a missing one.
    RunIsolated([&] {
        sheet = PlayTypeMaster::IsHolidaysType()
                    ? DialogUtils::GetHolidayDialogsConfig(PlayTypeMaster::CurrentHoliday())
                    : DialogUtils::GetRoomDialogsConfig(room);
    });
    // After a failed load the assignment has not happened, so the sheet is still null and the
    // dialog counts as not found.
    return sheet ? sheet->GetDialog(dialogName) : nullptr;
}

Tween Leave(const Ref<DialogCharacter>& character) {
    // The node stays active until the slide ends, because disabling it also hides the name plate.
    return character->DoVisible(false).OnComplete({character, [character] { character->SetActive(false); }});
}

/// Adds to a line's sequence what one side does.
void SetUpCharacter(const Sequence& line, const Ref<DialogCharacter>& character, const CharacterState& state) {
    character->SetActive(!state.IsEmpty());
    if (state.IsEmpty()) return;
    const auto config = CharacterConfigProvider::GetCharacter(state.characterKey);
    const auto sprite = Require(config, "a dialog's character").GetEmotion(state.emotion);
    // Holds its own copies of the sprite and the config, as a swap runs it only later, when the
    // portrait is off the screen.
    const Callback<> setPicture{character, [=] { character->SetCharacter(sprite, config->CharacterName()); }};

    // The other motions show the new picture from their first frame.
    if (state.motion != CharacterMotion::Swap) setPicture();
    switch (state.motion) {
        // The portrait stays where it is. Since every dialog begins with both sides hidden, a side
        // needs Enter or Swap before it can be seen.
        case CharacterMotion::None: break;
        case CharacterMotion::Enter:
            character->Prepare();
            // Inserting at 0 makes both sides move together, whichever was set up first.
            line.Insert(0, character->DoVisible(true));
            break;
        case CharacterMotion::Leave: line.Insert(0, Leave(character)); break;
        case CharacterMotion::Swap: line.Insert(0, character->DoSwap(setPicture)); break;
    }
    line.Insert(0, character->DoBig(state.isBig));
}

} // namespace

REGISTER(DialogController, Stage{PhaseM2, 110});
REGISTER(DialogPanel);

void DialogController::Init() {
    skipArea->OnClick.Subscribe(this, &DialogController::SkipStep);
    hardSkip->OnClick.Subscribe(this, &DialogController::HardSkip);
    m_DialogSkipSoftButton->AddCallBack({this, &DialogController::SkipStep});
}

void DialogController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_DialogActiveListeners = WithRole<IDialogActiveListener>(controllers);
}

void DialogController::ShowDialog(int room, std::string_view dialogName) {
    Log::Info("DialogController.ShowDialog room- {0} dialog - {1}", room, dialogName);
    if (const DialogConfig* config = FindDialog(room, dialogName)) return ShowDialog(*config);
    Log::Error("Room {} has no dialog \"{}\"", room, dialogName);
    OnDialogComplete({.room = room, .dialogName = std::string(dialogName)});
}

void DialogController::ShowDialog(DialogConfig config) {
    m_MainTween.Kill();
    // The dialog is the controller's own copy, so playing it does not depend on the sheet.
    m_CurrentDialogConfig = std::move(config);
    m_IsClosing = false;
    hardSkip->interactable = true;
    panel->SetActive(true);
    TellListeners(true);

    // The shade and the box open outside m_MainTween, alongside the first phrase's moves.
    TweenHelper::TweenDOFade(shade, 1, kShadeTime);
    m_DialogSkipSoftButton->SetActive(false);
    dialogField->DoShow().OnComplete({m_DialogSkipSoftButton, &DialogSkipSoftButton::PlayShowAnimition});
    leftCharacter->Prepare();
    rightCharacter->Prepare();
    StartPhrase(0);
}

void DialogController::StartPhrase(std::size_t id) {
    m_DialogStep = id;
    m_SkipEnabled = false;
    // With three phrases the ids run from 0 to 2, and 3 closes the dialog. A dialog without
    // phrases closes at once by the same path.
    if (id >= m_CurrentDialogConfig.phrases.size()) return CompleteDialog();

    const Phrase& phrase = m_CurrentDialogConfig.phrases[id];
    dialogField->Clear();
    // The writing waits for the longest move: with the default times, an entrance of 0.4 seconds
    // outlasts the 0.2 of the change of size.
    m_MainTween = Tweens::NewSequence().OnComplete({this, &DialogController::WritePhrase});
    SetUpCharacter(m_MainTween, leftCharacter, phrase.left);
    SetUpCharacter(m_MainTween, rightCharacter, phrase.right);
}

void DialogController::WritePhrase() {
    m_SkipEnabled = true;
    // This tween ends when the line is whole, and nothing more happens until a tap. The first
    // callback answers that tap; the second sets the button idling.
    m_MainTween = dialogField->DoScrumble(m_CurrentDialogConfig.phrases.at(m_DialogStep).Text(),
                                          {this, &DialogController::AtScrumbleComplete},
                                          {m_DialogSkipSoftButton, &DialogSkipSoftButton::PlayIdleAnimation});
}

void DialogController::SkipStep() {
    if (m_SkipEnabled) dialogField->AtSkip();
}

void DialogController::AtScrumbleComplete() {
    m_DialogSkipSoftButton->KillAnimation();
    StartPhrase(m_DialogStep + 1);
}

void DialogController::HardSkip() {
    // A second press during the closing would start it again, and one after it would close a
    // dialog that is no longer open.
    if (m_IsClosing || !IsOpen()) return;
    hardSkip->interactable = false;
    // Has to come before CompleteDialog, which overwrites the handle; the old stage could then no
    // longer be stopped and might go on to the next step.
    m_MainTween.Kill();
    m_DialogSkipSoftButton->KillAnimation();
    CompleteDialog();
}

void DialogController::CompleteDialog() {
    m_IsClosing = true;
    m_SkipEnabled = false;
    m_MainTween = Tweens::NewSequence();
    for (const auto& character : {leftCharacter, rightCharacter}) {
        // A side that never entered or has already left has nothing to play.
        if (character->IsVisible()) m_MainTween.Insert(0, Leave(character));
    }
    // The box leaves with its line, as the speakers do.
    m_MainTween.Insert(0, dialogField->DoHide())
        .Insert(0, TweenHelper::TweenDOFade(shade, 0, kShadeTime))
        .OnComplete({this, &DialogController::AtClosed});
    // Listeners hear of the end as the closing starts, before OnDialogComplete.
    TellListeners(false);
}

bool DialogController::BlocksClick() const { return IsOpen() || tapGuard->IsHolding(); }

void DialogController::AtClosed() {
    // Starts before the panel goes, so BlocksClick has no gap between the two. At three taps a
    // second the next comes after about 0.33 seconds, within the 0.4 held.
    tapGuard->Hold(kTapsAfterTheClose);
    // Must precede the event: a handler may open the next dialog in this same panel, which would
    // then be switched off.
    panel->SetActive(false);
    if (const auto ui = panel->GetComponent<DialogPanel>()) ui->OnHideComplete();
    OnDialogComplete(m_CurrentDialogConfig);
    Log::Info("OnDialogComplete");
}

void DialogController::TellListeners(bool active) const {
    for (const auto& listener : m_DialogActiveListeners) listener->AtDialogActiveChange(active);
}

} // namespace qb

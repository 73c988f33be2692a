/*
 * Shows and hides the start screen's play button, and brings it up in place of the bug button in
 * the last start-up phase.
 */
#include "scenes/play_button.hpp"

#include "contact/bug_sender_button.hpp"
#include "engine/ui/button.hpp"
#include "framework/util/input_ex.hpp"

namespace qb {

REGISTER(PlayButtonView);
REGISTER(PlayButtonEnabler, Stage{Phase4, 10, kAnalyticProxy});

void PlayButtonView::AddListener(Callback<> action) {
    ButtonExtention::SetClickCallback(*m_PlayButton, std::move(action));
}

void PlayButtonView::Enable() const { m_PlayButton->SetActive(true); }

void PlayButtonView::Disable() const { m_PlayButton->SetActive(false); }

// `StartScreenController` sets the click action before it reports the scene as loaded, which
// Phase4 waits for, so the action is in place by now.
OperationStatus PlayButtonEnabler::PostInit() {
    Enable();
    m_BugSenderButton->Disable();
    return {};
}

} // namespace qb

/*
 * Looks for an untold notice every frame and passes it to the window, which reports it as told
 * only once it has fully appeared.
 */
#include "ui/windows/save_notice.hpp"

#include "ui/windows/change_screen_roll.hpp"

namespace qb {

REGISTER(SaveNoticeWindow);
REGISTER(SaveNotice);

void SaveNoticeWindow::Awake() { okButton->OnClick.Subscribe(this, &Window::Hide); }

void SaveNoticeWindow::Tell(SaveHealth::Notice notice) {
    m_Notice = notice;
    const bool isFailure = notice == SaveHealth::Notice::CannotSave;
    title->SetKey(isFailure ? "save_notice/failed_title" : "save_notice/saved_title");
    message->SetKey(isFailure ? "save_notice/failed" : "save_notice/saved");
    failedMark->SetActive(isFailure);
    savedMark->SetActive(!isFailure);
    // A window that is already open has its AtEndShow behind it, so the notice is reported here.
    if (FullVisible()) return SaveHealth::Told(notice);
    // While it is still appearing, the new words suffice: AtEndShow reports the notice stored
    // last.
    if (!IsPlayingShowTween()) Show();
}

void SaveNoticeWindow::AtEndShow() {
    Window::AtEndShow();
    SaveHealth::Told(m_Notice);
}

void SaveNotice::Update() {
    const std::optional<SaveHealth::Notice> untold = SaveHealth::Untold();
    if (untold && window && !ChangeScreenRoll::IsDrawn()) window->Tell(*untold);
}

} // namespace qb

/*
 * Fills in and shows the question of which save to keep, then passes on the player's answer. `Ask`
 * stores the progress and the callbacks, wires the buttons and shows the window. Either button
 * first drops both click handlers and hides the window, then reports the offered progress to
 * analytics and raises its own event.
 */
#include "scenes/server_save_window.hpp"

#include "content/localization/localization.hpp"
#include "framework/util/input_ex.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {
namespace {

ProgressSummary Summary(const SavedProgress& p) {
    return {p.coins, p.gems, p.level, p.lastRoom, p.inventorySlots, p.eventRuns, p.m_PayingPerson};
}

} // namespace

REGISTER(ServerSaveWindow);

void ServerSaveWindow::SetParameters(const SavedProgress& progress, DateTime lastEnterGame) {
    m_Progress = progress;
    m_LastEnterGame = lastEnterGame;
}

void ServerSaveWindow::Ask(const SavedProgress& progress, DateTime lastEnterGame, Callback<> onNewGame,
                           Callback<> onLoadGame) {
    SetParameters(progress, lastEnterGame);
    OnNewGameButtonPressed.Subscribe(std::move(onNewGame));
    OnLoadGameButtonPressed.Subscribe(std::move(onLoadGame));
    // Comes before `Show`, so that the window does not appear with old texts or unwired buttons.
    SetWindowParams();
    Show();
}

void ServerSaveWindow::SetWindowParams() {
    // Setting replaces the earlier handler, so filling the window again does not make one click
    // count twice.
    ButtonExtention::SetClickCallback(m_NewGameButton, {this, &ServerSaveWindow::AtNewGameButtonPressed});
    ButtonExtention::SetClickCallback(m_LoadGameButton, {this, &ServerSaveWindow::AtLoadGameButtonPressed});
    m_LastLoginInGameDateText->text =
        m_LastEnterGame == DateTime() ? "" : LocalizeFormat("load_game/load_body_4", m_LastEnterGame.ToString());
    m_LastLevelText->text = fmt::format("{} {}", Localize("level"), m_Progress.level);
    m_LastCountCrystalText->text = std::to_string(m_Progress.gems);
    m_LastCountGoldText->text = std::to_string(m_Progress.coins);
}

void ServerSaveWindow::Close() {
    // The answer is final, and the window takes a frame to go.
    m_NewGameButton->OnClick.Clear();
    // Both buttons are cleared, since a tap on the other one in that frame would give a second,
    // opposite answer.
    m_LoadGameButton->OnClick.Clear();
    Hide();
}

void ServerSaveWindow::AtNewGameButtonPressed() {
    Close();
    AnalyticEvents::SendEventRestart(Summary(m_Progress));
    OnNewGameButtonPressed();
}

void ServerSaveWindow::AtLoadGameButtonPressed() {
    Close();
    AnalyticEvents::SendEventRecovery(Summary(m_Progress));
    // Raised last, so the callback runs with the window already closing and the analytics event
    // already sent.
    OnLoadGameButtonPressed();
}

} // namespace qb

#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/save/data_full_controller.hpp"
#include "framework/save/saved_progress.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// Asks a player on a new device whether to go on with the save that the server holds, or to start anew.
class ServerSaveWindow : public PopupWindow, public IServerSaveQuestion {
public:
    void Ask(const SavedProgress& progress, DateTime lastEnterGame, Callback<> onNewGame,
             Callback<> onLoadGame) override;
    /// An unset date is not shown.
    void SetParameters(const SavedProgress& progress, DateTime lastEnterGame);
    /// Wires the buttons and fills in the texts.
    void SetWindowParams();

    Event<> OnNewGameButtonPressed;
    Event<> OnLoadGameButtonPressed;

private:
    Tween CreateShowTween() override { return Tweens::NewSequence(); }
    Tween CreateHideTween() override { return Tweens::NewSequence(); }

    void Close();
    void AtNewGameButtonPressed();
    void AtLoadGameButtonPressed();

    Ref<Button> m_NewGameButton, m_LoadGameButton;
    Ref<Text> m_LastLoginInGameDateText, m_LastLevelText, m_LastCountCrystalText, m_LastCountGoldText;

    SavedProgress m_Progress;
    DateTime m_LastEnterGame;

    DESCRIBE(ServerSaveWindow, (PopupWindow), m_NewGameButton, m_LoadGameButton, m_LastLoginInGameDateText,
             m_LastLevelText, m_LastCountCrystalText, m_LastCountGoldText)
};

} // namespace qb

#pragma once

#include "framework/startup/controller.hpp"
#include "framework/startup/start_button.hpp"

namespace engine {
class Button;
} // namespace engine

namespace qb {

class BugSenderButton;

/// The start screen's play button, enabled once the start can go on.
class PlayButtonView : public Component {
public:
    /// Replaces the earlier action.
    void AddListener(Callback<> action);
    void Enable() const;
    void Disable() const;

private:
    Ref<Button> m_PlayButton;

    DESCRIBE(PlayButtonView, (Component), m_PlayButton)
};

/// Shows the play button at the very end of the start-up.
class PlayButtonEnabler : public Controller<PlayButtonEnabler>, public IStartButton {
public:
    OperationStatus PostInit() override;
    void Enable() const { m_PlayButtonView->Enable(); }
    void Disable() const override { m_PlayButtonView->Disable(); }

private:
    Ref<PlayButtonView> m_PlayButtonView;
    Ref<BugSenderButton> m_BugSenderButton;

    DESCRIBE(PlayButtonEnabler, (BaseController), m_PlayButtonView, m_BugSenderButton)
};

} // namespace qb

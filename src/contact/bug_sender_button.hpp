#pragma once

#include "engine/ui/button.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The loading screen's button for reporting that the game does not start.
class BugSenderButton : public Component {
public:
    void AddCallback(Callback<> handler) { GetComponent<Button>()->OnClick.Subscribe(std::move(handler)); }

    /// Shows the button, unless loading has already succeeded.
    void Enable();
    /// Hides it for good.
    void Disable();

private:
    bool m_WasDisabledBySuccessLoad = false;

    DESCRIBE(BugSenderButton, ())
};

} // namespace qb

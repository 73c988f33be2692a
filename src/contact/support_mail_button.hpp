#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The room's button that opens the letters from support. Its dot says that some are unread.
class SupportMailButton : public Component {
public:
    Event<> OnClick;

    /// Grows in from nothing; the dot lights when it has grown.
    void PopIn();
    bool IsNotiftActive() const { return dot->IsActiveSelf(); }
    void SetNotiftActive(bool isActive) { dot->SetActive(isActive); }
    /// While the read report is on its way, a tap does nothing.
    void SetInteractable(bool interactable) { button->interactable = interactable; }

private:
    void Awake() override;

    Ref<Button> button;
    Ref<Node> dot;
    Tween m_PopIn;

    DESCRIBE(SupportMailButton, (Component), button, dot)
};

} // namespace qb

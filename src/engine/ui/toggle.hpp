#pragma once

#include "engine/ui/button.hpp"

namespace engine {

/// A check box: a button that flips a flag.
class Toggle : public Button {
public:
    /// Active while the toggle is on.
    Ref<Node> checkmark;
    Event<bool> OnValueChanged;

    bool IsOn() const { return m_IsOn; }
    /// Raises the event if the value changed.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    DESCRIBE(Toggle, (Button), checkmark, m_IsOn)

protected:
    void OnEnable() override { SetIsOnWithoutNotify(m_IsOn); }

private:
    void Act() override { SetIsOn(!m_IsOn); }

    bool m_IsOn = false;
};

} // namespace engine

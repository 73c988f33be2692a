/*
 * Keeps the flag and its checkmark in step; SetIsOn updates both before it raises the event.
 */
#include "engine/ui/toggle.hpp"

#include "engine/core/reflection.hpp"

namespace engine {

REGISTER(Toggle);

void Toggle::SetIsOn(bool isOn) {
    if (isOn == m_IsOn) return;
    SetIsOnWithoutNotify(isOn);
    OnValueChanged(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    m_IsOn = isOn;
    if (checkmark) checkmark->SetActive(isOn);
}

} // namespace engine

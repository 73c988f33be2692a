/*
 * Turns a press or drag into a value within the range, and shows it through the anchors of the
 * fill and the handle.
 */
#include "engine/ui/slider.hpp"

#include "engine/core/reflection.hpp"
#include "engine/render/screen.hpp"

namespace engine {

REGISTER(Slider);

void Slider::SetValue(float value) {
    // A NaN, which a track of zero width can yield in OnDrag, fails this comparison and becomes
    // minValue.
    value = value > minValue ? std::min(value, maxValue) : minValue;
    if (wholeNumbers) value = std::round(value);
    const bool hasChanged = std::exchange(m_Value, value) != value;
    ShowValue();
    if (hasChanged) OnValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The handle is anchored within its parent, so the pointer is measured there too.
    const Node& track = handle ? *handle->Parent() : GetNode();
    const float x = track.ToLocal(Screen::ToWorld(event.position)).x;
    SetValue(Lerp(minValue, maxValue, (x - track.LocalRect().min.x) / track.LocalRect().Width()));
}

void Slider::ShowValue() const {
    const float share = Clamp01((m_Value - minValue) / (maxValue - minValue));
    if (fill) {
        fill->SetActive(share > 0);
        fill->SetAnchors({0, 0}, {share, 1});
    }
    if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

} // namespace engine

#pragma once

#include "engine/ui/button.hpp"

namespace engine {

/// A value shown as a length from the left. When it is not interactable it is a progress bar.
class Slider : public Control, public IPointerPressHandler, public IDragHandler {
public:
    Slider() { greysOut = false; }

    /// Stretched over that share of its parent, and hidden at the minimum.
    Ref<Node> fill;
    /// Anchored at that share of its parent. Either may be absent.
    Ref<Node> handle;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> OnValueChanged;

    float Value() const { return m_Value; }
    /// Keeps to the range, and raises the event if the value changed.
    void SetValue(float value);

    DESCRIBE(Slider, (Control), fill, handle, minValue, maxValue, wholeNumbers, m_Value)

protected:
    void OnEnable() override { ShowValue(); }

private:
    bool TakesPresses() const override { return interactable; }
    bool TakesDrags() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void ShowValue() const;

    float m_Value = 0;
};

} // namespace engine

#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// A number of some unit of time, set with plus and minus. Plus adds 10 while the left Control key is held.
class TimeNode : public Component {
public:
    Event<> OnValueChange;

    float Value() const { return m_Value; }
    float Seconds() const { return m_Value * secondsInValue; }
    void Clear() { SetValue(0); }

private:
    void Awake() override;
    void SetValue(float value);

    float secondsInValue = 1;
    Ref<Text> label;
    Ref<Button> plusBtn;
    Ref<Button> minusBtn;
    /// Shown after the number.
    std::string strFormat;
    float m_Value = 0;

    DESCRIBE(TimeNode, (), secondsInValue, label, plusBtn, minusBtn, strFormat)
};

/// Shifts the game clock by the sum of its rows, or takes the shift away, and reloads the room.
class TimePanel : public Component {
public:
    void Append();
    void Clear();

private:
    void Awake() override;
    void ShowState();
    static void LoadRoom();

    Ref<Text> label;
    Ref<Button> clearBtn;
    Ref<Button> appendBtn;
    std::vector<Ref<TimeNode>> nodes;

    DESCRIBE(TimePanel, (), label, clearBtn, appendBtn, nodes)
};

} // namespace qb

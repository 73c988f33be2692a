#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

// Tuning the board's motion while it plays: sliders and ease lists bound to the described fields of the effect
// builders by name. They work only where the builders are, on the board.
namespace qb {

/// A number field of a live component, from a quarter to four times the value that it had. The field may be a member
/// of a described struct: "giFlyParams.time".
class ReflectionSlider : public Component {
public:
    /// False when the component has no such number.
    bool Bind(const Ref<Component>& target, std::string field);

private:
    void AtValueChanged(float value);
    void ShowValue(float value);

    Ref<Slider> slider;
    Ref<Text> label;
    Ref<Text> valueText;
    Ref<Component> m_Target;
    std::string m_Field;

    DESCRIBE(ReflectionSlider, (), slider, label, valueText)
};

/// An ease field of a live component, chosen among the names of the eases, one step at a time: the list is too long
/// to open over the panel.
class ReflectionEaseDropdown : public Component {
public:
    bool Bind(const Ref<Component>& target, std::string field);

private:
    void Step(int by);

    Ref<Button> previous;
    Ref<Button> next;
    Ref<Text> label;
    Ref<Text> valueText;
    Ref<Component> m_Target;
    std::string m_Field;
    std::vector<std::string> m_Names;
    int m_Index = 0;
    /// Whether the field is written as a name or as a number.
    bool m_IsStoredByName = true;

    DESCRIBE(ReflectionEaseDropdown, (), previous, next, label, valueText)
};

/// What the two tuning panels share: the bound rows and a button that sets up the board to watch the motion.
class TweenPanel : public Component {
protected:
    void OnEnable() override;
    /// Binds the rows; false off the board.
    virtual bool BindRows() = 0;
    /// Sets up the board after it has been cleared.
    virtual void Stage() = 0;

    std::vector<Ref<ReflectionSlider>> sliders;
    Ref<ReflectionEaseDropdown> ease;
    Ref<Button> cheatButton;
    /// Shown off the board.
    Ref<Node> boardOnly;

private:
    void AtCheat();

    DESCRIBE(TweenPanel, (), sliders, ease, cheatButton, boardOnly)
};

/// The merge: how the two items shrink into each other, and the shine of a merge target.
class MergeTweenPanel : public TweenPanel {
private:
    bool BindRows() override;
    /// Fills the board with the first tools.
    void Stage() override;

    DESCRIBE(MergeTweenPanel, (TweenPanel))
};

/// The hop of an item over the board.
class GIFlyTweenPanel : public TweenPanel {
private:
    bool BindRows() override;
    /// Puts the top of a story chain at (4, 3).
    void Stage() override;

    DESCRIBE(GIFlyTweenPanel, (TweenPanel))
};

} // namespace qb

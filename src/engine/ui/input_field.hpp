#pragma once

#include <string>

#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace engine {

/// One line of typed text. A click gives it the keyboard; Enter, the back key or a press elsewhere takes it away.
class InputField : public Control, public IPointerClickHandler {
public:
    /// Left-aligned and stretched over its parent, inside which it slides to keep the caret in sight.
    Ref<Text> label;
    /// Active while there is no text.
    Ref<Node> placeholder;
    /// A child of the label.
    Ref<Graphic> caret;
    /// In characters; 0 for none.
    int characterLimit = 0;
    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;
    /// A click that gave it the keyboard, or moved the caret.
    Event<> OnClick;

    const std::string& Value() const { return m_Value; }
    /// Raises OnValueChanged if the text changed.
    void SetValue(std::string value);
    bool IsFocused() const { return m_IsFocused; }

    DESCRIBE(InputField, (Control), label, placeholder, caret, characterLimit, m_Value)

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { EndEdit(); }
    void Update() override;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void Edit();
    /// Puts the text in place of the characters from `begin` up to `end`, with the caret after it.
    void Replace(std::size_t begin, std::size_t end, std::string_view text);
    void EndEdit();
    void Refresh();

    std::string m_Value;
    /// The character that the caret stands before.
    std::size_t m_Caret = 0;
    bool m_IsFocused = false;
};

} // namespace engine

/*
 * Edits one line of UTF-8 text, with positions counted in characters. While focused, Update turns
 * the frame's typed text and keys into calls of Replace, which rebuilds the string and passes it
 * to SetValue for the limit and the change event. Refresh then carries value and caret over to the
 * label.
 */
#include "engine/ui/input_field.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/unicode.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {

// A full cycle: the caret shows for the first half and hides for the second.
constexpr double kBlinkSeconds = 1;

} // namespace

REGISTER(InputField);

void InputField::SetValue(std::string value) {
    if (characterLimit > 0) value = Utf8Prefix(value, characterLimit);
    m_Caret = std::min(m_Caret, CharacterCount(value));
    const bool hasChanged = std::exchange(m_Value, value) != value;
    Refresh();
    if (hasChanged) OnValueChanged(value);
}

void InputField::Update() {
    if (!m_IsFocused) return;
    const bool pressedElsewhere = Input::WasPointerPressed() && ClickTargetAt(Input::PointerPosition()) != &GetNode();
    Edit();
    // Comes after Edit, so text typed in the same frame as Enter is part of what OnEndEdit
    // reports.
    if (pressedElsewhere || Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Back)) EndEdit();
    Refresh();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable()) return;
    m_IsFocused = true;
    m_Caret = label->IndexAt(label->GetNode().ToLocal(Screen::ToWorld(event.position)));
    OnClick();
}

void InputField::Edit() {
    if (!Input::TypedText().empty()) Replace(m_Caret, m_Caret, Input::TypedText());
    const std::size_t length = CharacterCount(m_Value);
    if (Input::WasPressed(Key::Backspace) && m_Caret > 0) Replace(m_Caret - 1, m_Caret, "");
    if (Input::WasPressed(Key::Delete)) Replace(m_Caret, m_Caret + 1, "");
    if (Input::WasPressed(Key::Left) && m_Caret > 0) --m_Caret;
    if (Input::WasPressed(Key::Right) && m_Caret < length) ++m_Caret;
    if (Input::WasPressed(Key::Home)) m_Caret = 0;
    if (Input::WasPressed(Key::End)) m_Caret = length;
}

void InputField::Replace(std::size_t begin, std::size_t end, std::string_view text) {
    const std::string head = Utf8Prefix(m_Value, begin);
    // Utf8Prefix counts characters and size() bytes, so the cut falls between whole characters.
    const std::string tail = m_Value.substr(Utf8Prefix(m_Value, end).size());
    std::string inserted(text);
    // Drops tabs and line breaks. Bytes of multi-byte characters are 128 or more and stay, which
    // needs the unsigned type.
    std::erase_if(inserted, [](unsigned char byte) { return byte < ' '; });
    // The limit cuts what is being typed, never what was there.
    if (characterLimit > 0) {
        const int room = characterLimit - static_cast<int>(CharacterCount(head + tail));
        inserted = Utf8Prefix(inserted, std::max(0, room));
    }
    m_Caret = begin + CharacterCount(inserted);
    SetValue(head + inserted + tail);
}

void InputField::EndEdit() {
    // The focus is cleared first, so a later call, as from OnDisable, raises nothing.
    if (std::exchange(m_IsFocused, false)) OnEndEdit(m_Value);
}

void InputField::Refresh() {
    label->text = m_Value;
    if (placeholder) placeholder->SetActive(m_Value.empty());

    Node& line = label->GetNode();
    const Vec2 caretPosition = label->CaretPosition(m_IsFocused ? m_Caret : 0);
    // With the label's right edge at 200 and the caret at 230, the line slides by -30. Unfocused,
    // position 0 is used, which shows the text from its start.
    line.SetAnchoredPosition({std::min(0.0f, line.LocalRect().max.x - caretPosition.x), 0});
    caret->GetNode().SetLocalPosition(caretPosition);
    caret->SetEnabled(m_IsFocused && std::fmod(Time::SinceStart(), kBlinkSeconds) < kBlinkSeconds / 2);
}

} // namespace engine

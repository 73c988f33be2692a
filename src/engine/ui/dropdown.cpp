/*
 * Opens and closes the option list and keeps the chosen index. Show clones one row per option; a
 * click on a row closes the list and sets the value, while the blocker, or disabling the dropdown,
 * only closes it.
 */
#include "engine/ui/dropdown.hpp"

#include "engine/core/reflection.hpp"
#include "engine/scene/templates.hpp"

namespace engine {

REGISTER(Dropdown);

void Dropdown::SetValue(int index) {
    // With 3 options an index of 7 becomes 2; with none the upper bound is -1, and the outer max
    // gives 0.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (std::exchange(m_Value, index) != index) OnValueChanged(index);
}

void Dropdown::Show() {
    if (list->IsActiveSelf() || options.empty()) return;
    for (int index = 0; index < std::ssize(options); ++index) AddItem(index);
    list->SetActive(true);
}

void Dropdown::Hide() {
    // m_Items is emptied before the first row is destroyed, so a nested call finds no rows.
    for (const Ref<Node>& item : std::exchange(m_Items, {})) {
        if (item) item->Destroy();
    }
    if (list) list->SetActive(false);
}

void Dropdown::Awake() { blocker->OnClick.Subscribe(this, &Dropdown::Hide); }

void Dropdown::LateUpdate() {
    Button::LateUpdate();
    const bool hasOption = m_Value >= 0 && m_Value < std::ssize(options);
    // Set again on each update, so edits to the options show without a SetValue.
    caption->text = hasOption ? std::string_view(options[m_Value]) : std::string_view();
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Hide();
}

void Dropdown::AddItem(int index) {
    const Ref<Toggle> item = Instantiate(itemTemplate, itemTemplate->GetNode().Parent());
    item->GetNode().SetName(fmt::format("Option{}", index));
    item->GetNode().GetComponentInChildren<Text>()->text = options[index];
    item->SetIsOnWithoutNotify(index == m_Value);
    item->OnClick.Subscribe(this, [this, index] {
        Hide();
        SetValue(index);
    });
    item->SetActive(true);
    m_Items.emplace_back(item->GetNode());
}

} // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace engine {

/// A button that shows one of its options and opens a list to choose another.
class Dropdown : public Button {
public:
    std::vector<std::string> options;
    Ref<Text> caption;
    /// An inactive child, active while the list is open; a click on its `blocker` closes it.
    Ref<Node> list;
    Ref<Button> blocker;
    /// An inactive row of the list with a Text in it, cloned for each option.
    Ref<Toggle> itemTemplate;
    Event<int> OnValueChanged;

    /// The index of the chosen option.
    int Value() const { return m_Value; }
    /// Keeps to the options, and raises the event if the value changed.
    void SetValue(int index);

    void Show();
    void Hide();

    DESCRIBE(Dropdown, (Button), options, caption, list, blocker, itemTemplate, m_Value)

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Act() override { Show(); }
    void AddItem(int index);

    int m_Value = 0;
    std::vector<Ref<Node>> m_Items;
};

} // namespace engine

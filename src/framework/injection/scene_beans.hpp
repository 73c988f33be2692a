#pragma once

#include "framework/injection/markers.hpp"

namespace qb {

/// A scene bean that, when it is inactive at the scene's start, is wired only at its first enable and never becomes a
/// registered bean. An override of OnEnable calls this one first.
class FastSceneController : public Component {
public:
    void SetInactiveOnStart() { m_IsInactiveOnStart = true; }

protected:
    void OnEnable() override;

private:
    bool m_IsInactiveOnStart = false;
    bool m_AlreadyConfigure = false;
};

/// On a template's root: lists the nodes inside whose bean components must be wired in every copy.
class SceneBeanContainerForTemplates : public Component {
public:
    const std::vector<Ref<Node>>& GetBeanList() const { return m_Beans; }

private:
    std::vector<Ref<Node>> m_Beans;

    DESCRIBE(SceneBeanContainerForTemplates, (Component), m_Beans)
};

namespace CorvaneUtils {

/// Wires a fresh copy of a template and the beans that it lists. Without a container it does nothing.
void Configure(Component& copy);

/// Instantiate, with injection.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Node>& parent = {}) {
    const Ref<T> copy = engine::Instantiate(original, parent);
    Configure(*copy);
    return copy;
}

} // namespace CorvaneUtils
} // namespace qb

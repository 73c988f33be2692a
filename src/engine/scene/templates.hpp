#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// The tree that a packaged XML file describes (docs/conventions.md has the format), built once and kept outside the
/// scene, never active, to be cloned. Throws with the file and line of a fault, and when there is no such file.
Ref<Node> LoadTemplate(std::string_view path);

/// Clones a template or a live node, as the last child of `parent` (or of the scene), at the same local placement.
/// Described fields are copied, links inside the tree follow it, and an active clone is awake on return.
Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent = {});

/// Clones the component's whole node and gives the clone's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Node>& parent = {}) {
    return Instantiate(Ref(original->GetNode()), parent)->template GetComponent<T>();
}

template <class T>
Ref<T> Instantiate(std::string_view path, const Ref<Node>& parent = {}) {
    return Instantiate(LoadTemplate(path), parent)->GetComponent<T>();
}

} // namespace engine

#pragma once

#include "framework/prelude.hpp"

namespace qb {

namespace ComponentObjectEx {

inline void DestroySceneObject(const Ref<Component>& component) { component->GetNode().Destroy(); }
/// After that much game time, or in the next frame for 0; never once the component's node was switched off.
RoutineHandle DelayedCall(const Ref<Component>& component, Callback<> callback, float seconds);

} // namespace ComponentObjectEx

namespace ComponentEx {

/// Logs an error for a node that is gone.
bool CheckExists(const Ref<Node>& node);

// What the node already has, or else a new one.
template <class T>
Ref<T> AddMissingComponent(const Ref<Node>& node) {
    if (!CheckExists(node)) return nullptr;
    const Ref<T> found = node->GetComponent<T>();
    return found ? found : node->AddComponent<T>();
}
Ref<Node> AddMissingChildren(const Ref<Node>& node, const std::string& name);

// Searches of a node and all below it, active or not, in scene order.
template <class T>
using Test = std::function<bool(const std::type_identity_t<T>&)>;

/// The children of a skipped node are still searched.
template <class T>
Ref<T> FindChildRecursive(const Ref<Node>& parent, const Test<T>& match, const Test<Node>& skip = {}) {
    const Ref<T> own = skip && skip(*parent) ? nullptr : parent->GetComponent<T>();
    if (own && match(*own)) return own;
    for (const Ref<Node>& child : parent->Children()) {
        if (const Ref<T> found = FindChildRecursive<T>(child, match, skip)) return found;
    }
    return nullptr;
}

/// A skipped node is left out with all below it.
template <class T>
std::vector<Ref<T>> FindAllChildsRecursive(const Ref<Node>& parent, const Test<T>& match, const Test<Node>& skip = {}) {
    if (skip && skip(*parent)) return {};
    std::vector<Ref<T>> found = parent->GetComponents<T>();
    std::erase_if(found, [&](const Ref<T>& component) { return !match(*component); });
    for (const Ref<Node>& child : parent->Children()) {
        std::ranges::move(FindAllChildsRecursive<T>(child, match, skip), std::back_inserter(found));
    }
    return found;
}

} // namespace ComponentEx

/// Searches of the running scene alone, without the objects that outlive scenes.
namespace SceneEx {

template <class T>
Ref<T> FindObjectOfType(Search search = Search::ActiveOnly) {
    return World::SceneRoot().GetComponentInChildren<T>(search);
}
template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
    return World::SceneRoot().GetComponentsInChildren<T>();
}

} // namespace SceneEx

/// Fill a component's links, and tell whether they now hold something.
namespace ValidationEx {

template <class T>
bool ValidateFind(Ref<T>& field, Search search = Search::ActiveOnly) {
    return static_cast<bool>(field = SceneEx::FindObjectOfType<T>(search));
}

// A link that is already set stays, unless `forced`.
template <class T>
bool ValidateGetComponent(const Component& owner, Ref<T>& field, bool forced = false) {
    return (field && !forced) || (field = owner.GetComponent<T>());
}
template <class T>
bool ValidateGetComponentInChildren(const Component& owner, Ref<T>& field, bool forced = false,
                                    Search search = Search::ActiveOnly) {
    return (field && !forced) || (field = owner.GetNode().GetComponentInChildren<T>(search));
}
template <class T>
bool ValidateGetComponentInParent(const Component& owner, Ref<T>& field, bool forced = false) {
    return (field && !forced) || (field = owner.GetNode().GetComponentInParent<T>());
}

// A list is always replaced.
template <class T>
bool ValidateGetComponents(const Component& owner, std::vector<Ref<T>>& list) {
    return !(list = owner.GetNode().GetComponents<T>()).empty();
}
template <class T>
bool ValidateGetComponentsInChildren(const Component& owner, std::vector<Ref<T>>& list,
                                     Search search = Search::ActiveOnly) {
    return !(list = owner.GetNode().GetComponentsInChildren<T>(search)).empty();
}
template <class T>
bool ValidateGetComponentsInParent(const Component& owner, std::vector<Ref<T>>& list) {
    list.clear();
    for (Ref<Node> node = owner.GetNode(); node; node = node->Parent()) {
        std::ranges::move(node->GetComponents<T>(), std::back_inserter(list));
    }
    return !list.empty();
}

} // namespace ValidationEx
} // namespace qb

#pragma once

#include "engine/core/describe.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

class Visual;

/// Behaviour attached to a node. A subclass describes the fields that scene files set, registers itself, and
/// overrides the callbacks it needs. Constructors also run for templates, so real work begins in Awake.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    Node& GetNode() const { return *m_Node; }
    const std::string& Name() const { return m_Node->Name(); }
    /// Switches the whole node.
    void SetActive(bool active) const { m_Node->SetActive(active); }

    bool IsEnabled() const { return m_IsEnabled; }
    bool IsActiveAndEnabled() const { return m_IsEnabled && m_Node->IsActive(); }
    void SetEnabled(bool enabled);
    /// Takes this component off its node at the end of the frame.
    void Remove();

    template <class T>
    Ref<T> GetComponent() const {
        return m_Node->GetComponent<T>();
    }

    /// Runs the routine up to its first wait. It stops when the node is switched off or destroyed; on an inactive
    /// node it is refused with an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// For drawing, which asks every component in every frame and so cannot afford a dynamic_cast.
    virtual Visual* AsVisual() { return nullptr; }

protected:
    /// Once, when the node first becomes active. In a new scene every node and link already exists.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that was awake.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class SceneTree;

    // Every frame while enabled. These defaults take the component off the list, so an override never calls them.
    virtual void Update() { m_WantsUpdate = false; }
    virtual void LateUpdate() { m_WantsLateUpdate = false; }

    /// Runs whichever callbacks bring the component in line with its node's activity.
    void SyncLifecycle();

    /// The node owns this component and so outlives it.
    Node* m_Node = nullptr;
    std::vector<RoutineHandle> m_Routines;
    bool m_IsEnabled = true;
    bool m_IsAwake = false;
    bool m_IsRunning = false;
    bool m_HasStarted = false;
    bool m_IsDestroyed = false;
    bool m_IsListed = false;
    bool m_WantsUpdate = true;
    bool m_WantsLateUpdate = true;
};

template <class T>
Ref<T> Node::GetComponent() const {
    for (const auto& component : m_Components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
Ref<T> Node::GetComponentInParent() const {
    const Ref<T> own = GetComponent<T>();
    return own || !m_Parent ? own : m_Parent->GetComponentInParent<T>();
}

template <class T>
Ref<T> Node::GetComponentInChildren(Search search) const {
    std::vector<Ref<T>> found;
    Collect(found, search, 1);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<Ref<T>> Node::GetComponents() const {
    std::vector<Ref<T>> found;
    for (const auto& component : m_Components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    return found;
}

template <class T>
std::vector<Ref<T>> Node::GetComponentsInChildren(Search search) const {
    std::vector<Ref<T>> found;
    Collect(found, search, SIZE_MAX);
    return found;
}

// The node that a search starts from is looked at even when it is inactive.
template <class T>
void Node::Collect(std::vector<Ref<T>>& found, Search search, std::size_t limit) const {
    for (const auto& component : m_Components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    for (const auto& child : m_Children) {
        if (found.size() >= limit) return;
        if (search == Search::All || child->m_IsActiveSelf) child->Collect(found, search, limit);
    }
}

} // namespace engine

#pragma once

#include <unordered_map>

#include "engine/scene/component.hpp"

namespace engine {

/// The live nodes and their bookkeeping, behind Node, Component and World. Destruction is queued and committed at one
/// point of the frame, which is what lets every other pass hold plain pointers while callbacks run.
class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    static SceneTree& Get();

    Node& SceneRoot() const { return *m_Scene; }
    Node& KeptRoot() const { return *m_Kept; }

    /// Destroys the running scene, then puts a clone of the template in its place and wakes it.
    void ReplaceScene(const Node& sceneTemplate, std::string name);
    /// Clones a tree under a parent and wakes the clone.
    static Ref<Node> Clone(const Node& original, Node& parent);

    void Enlist(Component& component);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void SendFocus(bool hasFocus) const;
    void SendQuit() const;

    void DestroyLater(Object& nodeOrComponent) { m_Doomed.emplace_back(nodeOrComponent); }
    void CommitDestruction();
    /// Takes a node, or a component, out of a template that is being built.
    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);
    /// Destroys every live node with the usual callbacks.
    void Clear();

private:
    using CloneMap = std::unordered_map<const Object*, Object*>;

    static std::shared_ptr<Node> NewRoot(std::string name);
    static std::shared_ptr<Node> CloneDetached(const Node& original);
    static std::shared_ptr<Node> CopyTree(const Node& original, CloneMap& clones);
    static void Retire(Component& component);
    static void ExpireTree(Node& node);
    std::vector<Ref<Component>> ActiveComponents() const;

    std::shared_ptr<Node> m_Scene, m_Kept;
    /// Enabled components that still want a frame callback, in the order in which they were enabled.
    std::vector<Ref<Component>> m_Running;
    std::vector<Ref<Object>> m_Doomed;
};

} // namespace engine

/*
 * Owns the running scene and the kept objects, each under a live root, and carries out cloning,
 * frame callbacks and destruction. A clone is built detached, has its inner references redirected,
 * and wakes only once it is in the live tree. Enabled components wait in one list that the start,
 * update and late update passes walk. Destruction is queued, then committed in a fixed order:
 * deactivate, retire the components, empty the handles, detach.
 */
#include "engine/scene/scene_tree.hpp"

#include "engine/core/class_info.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/run_state.hpp"

namespace engine {
namespace {

RunState<SceneTree> g_Tree;

class Relinker final : public ICloneMap {
public:
    explicit Relinker(const std::unordered_map<const Object*, Object*>& clones) : m_Clones(clones) {}

    Object* CloneOf(Object* original) const override {
        const auto found = m_Clones.find(original);
        // A reference to something outside the cloned tree stays as it is; one to something inside
        // it moves to the copy.
        return found == m_Clones.end() ? original : found->second;
    }

private:
    const std::unordered_map<const Object*, Object*>& m_Clones;
};

} // namespace

SceneTree::SceneTree() : m_Scene(NewRoot("")), m_Kept(NewRoot("Kept")) {}

// Only empties the handles and runs no OnDestroy; Clear is the way to destroy with callbacks.
SceneTree::~SceneTree() {
    ExpireTree(*m_Scene);
    ExpireTree(*m_Kept);
}

SceneTree& SceneTree::Get() { return *g_Tree; }

std::shared_ptr<Node> SceneTree::NewRoot(std::string name) {
    const auto root = std::make_shared<Node>(std::move(name));
    root->m_IsLiveRoot = root->m_IsActive = true;
    return root;
}

void SceneTree::ReplaceScene(const Node& sceneTemplate, std::string name) {
    // Cloned first, so that a template that cannot be cloned throws while the running scene is
    // still whole.
    const auto next = CloneDetached(sceneTemplate);
    DestroyNow(*m_Scene);
    m_Scene = next;
    m_Scene->SetName(std::move(name));
    // Must precede RefreshActivity: a node without a parent counts as active only if it is a live
    // root.
    m_Scene->m_IsLiveRoot = true;
    m_Scene->RefreshActivity();
}

Ref<Node> SceneTree::Clone(const Node& original, Node& parent) {
    const auto clone = CloneDetached(original);
    parent.Adopt(clone);
    clone->RefreshActivity();
    return clone;
}

std::shared_ptr<Node> SceneTree::CloneDetached(const Node& original) {
    CloneMap clones;
    const auto root = CopyTree(original, clones);
    const Relinker relinker(clones);
    // Relinking waits until the whole tree is copied, since a field may point to a node that is
    // copied later. The search takes in inactive nodes because the clone is not awake yet.
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Search::All)) {
        ClassInfo::Of(*component)->RelinkFields(WholeObject(*component), relinker);
    }
    return root;
}

std::shared_ptr<Node> SceneTree::CopyTree(const Node& original, CloneMap& clones) {
    const auto node = std::make_shared<Node>(original.m_Name);
    node->m_Placement = original.m_Placement;
    node->m_IsActiveSelf = original.m_IsActiveSelf;
    clones.emplace(&original, node.get());
    for (const auto& source : original.m_Components) {
        const ClassInfo* info = ClassInfo::Of(*source);
        // Thrown while the copy is still detached, so the live tree never receives half a clone.
        if (!info || !info->create) throw Error("{} cannot be cloned: it is not registered", ClassName(*source));
        const auto copy = std::static_pointer_cast<Component>(info->create());
        info->CopyFields(WholeObject(*copy), WholeObject(*source));
        // Set before Attach, which syncs the lifecycle and should find the right state.
        copy->m_IsEnabled = source->m_IsEnabled;
        clones.emplace(source.get(), copy.get());
        node->Attach(copy);
    }
    for (const auto& child : original.m_Children) node->Adopt(CopyTree(*child, clones));
    return node;
}

void SceneTree::Enlist(Component& component) {
    const bool wantsFrames = !component.m_HasStarted || component.m_WantsUpdate || component.m_WantsLateUpdate;
    // The flag keeps a component from being listed twice, and so from getting two updates in a
    // frame.
    if (wantsFrames && !std::exchange(component.m_IsListed, true)) m_Running.emplace_back(component);
}

// The three passes go by index: callbacks add to the list.
void SceneTree::RunStarts() {
    for (std::size_t index = 0; index < m_Running.size(); ++index) {
        Component* component = m_Running[index].Get();
        // Marked as started before the call, so Start is not repeated even if it throws.
        if (component && component->m_IsRunning && !std::exchange(component->m_HasStarted, true)) {
            RunIsolated([component] { component->Start(); });
        }
    }
}

void SceneTree::RunUpdates() {
    for (std::size_t index = 0; index < m_Running.size(); ++index) {
        Component* component = m_Running[index].Get();
        // A component enabled during this pass has not started, so it gets no Update until a later
        // RunStarts has reached it.
        if (component && component->m_IsRunning && component->m_HasStarted && component->m_WantsUpdate) {
            RunIsolated([component] { component->Update(); });
        }
    }
}

void SceneTree::RunLateUpdates() {
    for (std::size_t index = 0; index < m_Running.size(); ++index) {
        Component* component = m_Running[index].Get();
        if (component && component->m_IsRunning && component->m_HasStarted && component->m_WantsLateUpdate) {
            RunIsolated([component] { component->LateUpdate(); });
        }
    }
    std::erase_if(m_Running, [](const Ref<Component>& component) {
        if (!component) return true;
        // Keeps the flag in step with the list, so that Enlist can add a dropped component again.
        component->m_IsListed = component->m_IsRunning && (component->m_WantsUpdate || component->m_WantsLateUpdate);
        return !component->m_IsListed;
    });
}

std::vector<Ref<Component>> SceneTree::ActiveComponents() const {
    // Kept objects come before the scene's. The result is a separate list, so callbacks may change
    // the tree during the walk.
    auto components = m_Kept->GetComponentsInChildren<Component>();
    std::ranges::move(m_Scene->GetComponentsInChildren<Component>(), std::back_inserter(components));
    return components;
}

void SceneTree::SendFocus(bool hasFocus) const {
    for (const auto& component : ActiveComponents()) RunIsolated([&] { component->OnApplicationFocus(hasFocus); });
}

void SceneTree::SendQuit() const {
    for (const auto& component : ActiveComponents()) RunIsolated([&] { component->OnApplicationQuit(); });
}

void SceneTree::CommitDestruction() {
    for (std::size_t index = 0; index < m_Doomed.size(); ++index) {
        // Copied out of the list, because OnDestroy may queue more and move its storage. Such
        // additions are handled in this same loop.
        const Ref<Object> doomed = m_Doomed[index];
        // A node queued after its ancestor is skipped here, as ExpireTree has already emptied its
        // handle.
        if (const auto node = doomed.As<Node>()) DestroyNow(*node);
        if (const auto component = doomed.As<Component>()) DestroyNow(*component);
    }
    m_Doomed.clear();
}

void SceneTree::DestroyNow(Node& node) {
    // Switches off the whole subtree first, so that no node in it is still active when the first
    // OnDestroy runs.
    node.SetActive(false);
    for (const auto& component : node.GetComponentsInChildren<Component>(Search::All)) Retire(*component);
    ExpireTree(node);
    node.Detach();
}

void SceneTree::DestroyNow(Component& component) {
    Retire(component);
    component.Expire();
    // Holds the component through the erase, which may drop its last other owner.
    const auto keep = component.shared_from_this();
    std::erase(component.m_Node->m_Components, keep);
    Node::NoteStructureChange();
}

void SceneTree::Retire(Component& component) {
    // Makes a second call do nothing, so OnDestroy runs at most once.
    if (std::exchange(component.m_IsDestroyed, true)) return;
    component.SyncLifecycle();
    // A component that never woke gets no OnDestroy.
    if (component.m_IsAwake) RunIsolated([&] { component.OnDestroy(); });
}

// Every handle into the tree empties before the first destructor runs.
void SceneTree::ExpireTree(Node& node) {
    node.Expire();
    for (const auto& component : node.m_Components) component->Expire();
    for (const auto& child : node.m_Children) ExpireTree(*child);
}

void SceneTree::Clear() {
    // The scene goes first, while the kept objects still exist. Its fresh root is in place before
    // they are destroyed, so their callbacks find an empty scene.
    DestroyNow(*m_Scene);
    m_Scene = NewRoot("");
    DestroyNow(*m_Kept);
    m_Kept = NewRoot("Kept");
}

} // namespace engine

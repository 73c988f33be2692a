#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {

class Component;

/// Whether a search looks at inactive nodes.
enum class Search { ActiveOnly, All };

/// A named place in the scene tree: a transform, an anchored rectangle, components and children. The tree owns its
/// nodes; everyone else holds a Ref. Sprites leave the rectangle at size 0, where anchors mean nothing.
class Node final : public Object {
public:
    /// A node outside any scene. Game code uses AddChild or Instantiate.
    explicit Node(std::string name) : m_Name(std::move(name)) {}
    Node(const Node&) = delete;
    ~Node() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the scene's top level down to this node, with "/" between them.
    std::string Path() const;

    // Activity. Switching on runs Awake and OnEnable at once; switching off stops routines and runs OnDisable.
    bool IsActiveSelf() const { return m_IsActiveSelf; }
    /// Whether this node and all above it are active, in a running scene.
    bool IsActive() const { return m_IsActive; }
    void SetActive(bool active);
    /// Takes effect at the end of the frame; until then the node works as before.
    void Destroy();

    // The tree. Later siblings are drawn on top.
    Ref<Node> Parent() const { return m_Parent; }
    /// No parent means the scene's top level. The node becomes the last child.
    void SetParent(const Ref<Node>& parent, bool keepWorldPlacement = true);
    Ref<Node> AddChild(std::string name);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Ref<Node> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    /// Follows a path of names, where ".." is the parent; empty when it leads nowhere.
    Ref<Node> Find(std::string_view path) const;
    bool IsInside(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // Placement within the parent. The position is that of the pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + m_Placement.position; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    float LocalRotation() const { return m_Placement.rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return m_Placement.scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    // Placement in the world.
    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldScale() const;
    const Affine& LocalToWorld() const {
        if (m_IsStale) Recompute();
        return m_LocalToWorld;
    }
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    // The rectangle: it spans the anchors (shares of the parent's rectangle) and is larger by the size delta.
    Vec2 AnchorMin() const { return m_Placement.anchorMin; }
    Vec2 AnchorMax() const { return m_Placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Placement.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return m_Placement.position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return m_Placement.sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return LocalRect().Size(); }
    /// Sets the size itself, whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// Places the edges this far from the anchors' corners: `min` from the lower left, `max` from the upper right.
    void SetOffsets(Vec2 min, Vec2 max);
    /// Around the pivot, in the node's own units.
    const Rect& LocalRect() const {
        if (m_IsStale) Recompute();
        return m_LocalRect;
    }
    /// The upright box around the rectangle's corners.
    Rect WorldRect() const;

    // Components, found by class or by role (the templates are in component.hpp). Searches go in scene order:
    // parents first, then children in order.
    template <class T>
    Ref<T> AddComponent() {
        const auto component = std::make_shared<T>();
        Attach(component);
        return component;
    }
    void Attach(std::shared_ptr<Component> component);
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

    // For the engine's own passes, which must not change the tree while they walk it.
    const std::vector<std::shared_ptr<Node>>& OwnedChildren() const { return m_Children; }
    const std::vector<std::shared_ptr<Component>>& OwnedComponents() const { return m_Components; }
    /// Rises whenever any node's parent, order, activity, components or rectangle size may have changed.
    static std::uint64_t StructureVersion();

private:
    friend class Component;
    friend class SceneTree;

    struct Placement {
        Vec2 position, sizeDelta;
        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
        Vec2 scale{1};
        float rotation = 0;
    };

    static void NoteStructureChange();
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void Reshape(Vec2& part, Vec2 value);
    void Invalidate();
    void Recompute() const;
    void Adopt(std::shared_ptr<Node> child);
    std::shared_ptr<Node> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search, std::size_t limit) const;

    std::string m_Name;
    /// The parent owns this node and so outlives it.
    Node* m_Parent = nullptr;
    std::vector<std::shared_ptr<Node>> m_Children;
    std::vector<std::shared_ptr<Component>> m_Components;
    Placement m_Placement;
    bool m_IsActiveSelf = true;
    bool m_IsActive = false;
    /// Set on the two nodes that hold the running scene and the objects kept across scenes.
    bool m_IsLiveRoot = false;

    /// When a node is stale, so is everything below it.
    mutable bool m_IsStale = true;
    mutable Affine m_LocalToWorld;
    mutable Rect m_LocalRect;
};

} // namespace engine

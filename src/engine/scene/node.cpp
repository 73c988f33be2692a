/*
 * Keeps a node's place in the scene tree, its activity and its placement. Placement setters change
 * stored values and mark the subtree stale; the matrix and rectangle are worked out when next
 * read, parents first. Tree edits go through Detach and Adopt, after which RefreshActivity brings
 * the active flags in line and tells the affected components. Changes of structure, activity or
 * rectangle size also raise one counter shared by all nodes, which lets a reader notice that
 * something it cached is out of date.
 */
#include "engine/scene/node.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/parse.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_tree.hpp"

namespace engine {
namespace {
std::uint64_t g_StructureVersion = 0;
}

Node::~Node() = default;

std::uint64_t Node::StructureVersion() { return g_StructureVersion; }

void Node::NoteStructureChange() { ++g_StructureVersion; }

std::string Node::Path() const {
    // The live root's own name is left out, so "Play" inside the top-level node "Menu" gives
    // "Menu/Play".
    return m_Parent && !m_Parent->m_IsLiveRoot ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetActive(bool active) {
    if (std::exchange(m_IsActiveSelf, active) != active) RefreshActivity();
}

void Node::Destroy() { SceneTree::Get().DestroyLater(*this); }

// The flags of the whole subtree change before any callback runs.
void Node::RefreshActivity() {
    NoteStructureChange();
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // The list holds plain pointers, which relies on Destroy only queueing its node while
    // callbacks run.
    for (Component* component : affected) component->SyncLifecycle();
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
    // Without a parent only a live root can be active, so a detached tree stays asleep whatever
    // its own flags say.
    const bool active = m_IsActiveSelf && (m_Parent ? m_Parent->m_IsActive : m_IsLiveRoot);
    // Children depend on this flag alone from above, so if it has not changed, nothing below has
    // either.
    if (std::exchange(m_IsActive, active) == active) return;
    for (const auto& component : m_Components) affected.push_back(component.get());
    for (const auto& child : m_Children) child->PropagateActivity(affected);
}

void Node::SetParent(const Ref<Node>& parent, bool keepWorldPlacement) {
    Node& target = parent ? *parent : SceneTree::Get().SceneRoot();
    // IsInside counts the node itself, so this also refuses a node as its own parent. A cycle
    // would make the recursive walks endless.
    if (target.IsInside(*this)) throw Error("{} cannot be put inside itself", Path());
    if (&target == m_Parent) return;

    // Read before the move: afterwards the same stored values would be measured against the new
    // parent.
    const Vec2 position = Position(), scale = WorldScale(), size = Size();
    const float rotation = Rotation();
    // The pointer that Detach returns keeps the node alive while no child list holds it.
    target.Adopt(Detach());
    if (keepWorldPlacement) {
        const Vec2 outer = target.WorldScale();
        // World scale 2 under a parent of world scale 4 becomes local scale 0.5. An axis on which
        // the parent's scale is 0 cannot be divided, so it takes 1.
        SetLocalScale({outer.x != 0 ? scale.x / outer.x : 1, outer.y != 0 ? scale.y / outer.y : 1});
        SetRotation(rotation);
        SetSize(size);
        SetPosition(position);
    }
    // Comes after the placement is restored, so that callbacks see the node where it will stay.
    RefreshActivity();
}

// Leaves activity to the caller: a tree still being copied must not wake, while AddChild and
// SetParent refresh it themselves.
void Node::Adopt(std::shared_ptr<Node> child) {
    child->m_Parent = this;
    child->Invalidate();
    m_Children.push_back(std::move(child));
    NoteStructureChange();
}

std::shared_ptr<Node> Node::Detach() {
    // Taken before the erase, which may drop the last other owner.
    auto self = std::static_pointer_cast<Node>(shared_from_this());
    if (m_Parent) std::erase(std::exchange(m_Parent, nullptr)->m_Children, self);
    NoteStructureChange();
    return self;
}

Ref<Node> Node::AddChild(std::string name) {
    const auto child = std::make_shared<Node>(std::move(name));
    Adopt(child);
    child->RefreshActivity();
    return child;
}

Ref<Node> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Path(), index);
    return m_Children[index];
}

std::vector<Ref<Node>> Node::Children() const { return {m_Children.begin(), m_Children.end()}; }

Ref<Node> Node::Find(std::string_view path) const {
    Node* node = const_cast<Node*>(this);
    for (const std::string_view name : SplitTrimmed(path, '/')) {
        if (name == "..") {
            node = node->m_Parent;
        } else if (name != ".") {
            // Among siblings of the same name the first one wins.
            const auto found = std::ranges::find(node->m_Children, name, &Node::m_Name);
            node = found == node->m_Children.end() ? nullptr : found->get();
        }
        if (!node) break;
    }
    return node;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    if (!m_Parent) return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    const auto from = siblings.begin() + SiblingIndex();
    // Clamping is what lets SetAsLastSibling pass INT32_MAX.
    const auto to = siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount() - 1);
    if (from == to) return;
    // Moves one node and shifts those between by one place. In a b c d, moving index 0 to 2 gives
    // b c a d, and moving 3 to 1 gives a d b c.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    NoteStructureChange();
}

void Node::SetLocalRotation(float degrees) {
    // Rotation, scale and position leave the rectangle's size alone, so these setters do not raise
    // the structure version as Reshape does.
    if (std::exchange(m_Placement.rotation, degrees) != degrees) Invalidate();
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(m_Placement.scale, scale) != scale) Invalidate();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(m_Placement.position, position) != position) Invalidate();
}

void Node::SetPosition(Vec2 position) { SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position); }

float Node::Rotation() const { return m_Placement.rotation + (m_Parent ? m_Parent->Rotation() : 0); }

// For 90 degrees in the world under a parent turned by 30, the local rotation becomes 60.
void Node::SetRotation(float degrees) { SetLocalRotation(degrees - (m_Parent ? m_Parent->Rotation() : 0)); }

Vec2 Node::WorldScale() const { return m_Parent ? m_Placement.scale * m_Parent->WorldScale() : m_Placement.scale; }

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Reshape(m_Placement.anchorMin, min);
    Reshape(m_Placement.anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) { Reshape(m_Placement.pivot, pivot); }

void Node::SetSizeDelta(Vec2 delta) { Reshape(m_Placement.sizeDelta, delta); }

// Uses the current pivot, so set that first. With pivot 0.5, min 10 and max -30 on one axis give
// size delta -40 and position -10; across a span of 100 the edges then lie at 10 and 70.
void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * m_Placement.pivot);
}

Rect Node::WorldRect() const {
    const Rect& rect = LocalRect();
    // Starts as a single point and grows by the other three corners, since under rotation or a
    // negative scale any corner may be the outermost.
    Rect box{ToWorld(rect.min), ToWorld(rect.min)};
    for (const Vec2& corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 point = ToWorld(rect.At(corner));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

void Node::Attach(std::shared_ptr<Component> component) {
    component->m_Node = this;
    m_Components.push_back(component);
    NoteStructureChange();
    // Comes last, so that lifecycle callbacks find the component already linked to its node and
    // listed there.
    component->SyncLifecycle();
}

Vec2 Node::AnchorPoint() const {
    if (!m_Parent) return {};
    // The pivot picks the point between the anchors. In a parent reaching from -100 to 100,
    // anchors 0 and 1 with pivot 0.25 give -50.
    return m_Parent->LocalRect().At(glm::mix(m_Placement.anchorMin, m_Placement.anchorMax, m_Placement.pivot));
}

Vec2 Node::AnchorSpan() const {
    // Anchors that coincide span nothing, so the size delta is then the whole size.
    return m_Parent ? m_Parent->Size() * (m_Placement.anchorMax - m_Placement.anchorMin) : Vec2{};
}

void Node::Reshape(Vec2& part, Vec2 value) {
    if (std::exchange(part, value) == value) return;
    NoteStructureChange();
    Invalidate();
}

void Node::Invalidate() {
    // Stopping here is right only while no fresh node lies below a stale one; Recompute keeps that
    // rule by refreshing the parent first.
    if (std::exchange(m_IsStale, true)) return;
    for (const auto& child : m_Children) child->Invalidate();
}

void Node::Recompute() const {
    const Vec2 size = AnchorSpan() + m_Placement.sizeDelta;
    // Puts the pivot at the origin: size 100 with pivot 0.25 reaches from -25 to 75.
    m_LocalRect = {-size * m_Placement.pivot, size * (1.0f - m_Placement.pivot)};
    const Affine local = Affine::From(LocalPosition(), m_Placement.rotation, m_Placement.scale);
    m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
    m_IsStale = false;
}

} // namespace engine

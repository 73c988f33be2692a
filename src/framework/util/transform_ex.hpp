#pragma once

#include "engine/tween/tween.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Changes to one axis of a node's placement.
namespace TransformEx {

inline void SetX(const Ref<Node>& node, float x) { node->SetPosition({x, node->Position().y}); }
inline void SetY(const Ref<Node>& node, float y) { node->SetPosition({node->Position().x, y}); }
inline void SetLocalX(const Ref<Node>& node, float x) { node->SetLocalPosition({x, node->LocalPosition().y}); }
inline void SetLocalY(const Ref<Node>& node, float y) { node->SetLocalPosition({node->LocalPosition().x, y}); }

inline void SetScale(const Ref<Node>& node, float scale) { node->SetLocalScale(scale); }
inline void SetScaleX(const Ref<Node>& node, float x) { node->SetLocalScale({x, node->LocalScale().y}); }
inline void SetScaleY(const Ref<Node>& node, float y) { node->SetLocalScale({node->LocalScale().x, y}); }
inline void SetLocalRotationZ(const Ref<Node>& node, float degrees) { node->SetLocalRotation(degrees); }

/// Scale 1, at the parent's origin.
inline void SetDefault(const Ref<Node>& node) {
    node->SetLocalScale(1);
    node->SetLocalPosition({});
}

} // namespace TransformEx

/// The same for a rectangle's size delta and anchored position.
namespace RectTransformExtention {

inline void SetSizeX(const Ref<Node>& rect, float x) { rect->SetSizeDelta({x, rect->SizeDelta().y}); }
inline void SetSizeY(const Ref<Node>& rect, float y) { rect->SetSizeDelta({rect->SizeDelta().x, y}); }
inline void AddSizeX(const Ref<Node>& rect, float x) { SetSizeX(rect, rect->SizeDelta().x + x); }
inline void AddSizeY(const Ref<Node>& rect, float y) { SetSizeY(rect, rect->SizeDelta().y + y); }

inline void SetAnchoerdPosX(const Ref<Node>& rect, float x) {
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}
inline void SetAnchoerdPosY(const Ref<Node>& rect, float y) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

inline Rect GetWorldRect(const Ref<Node>& rect) { return rect->WorldRect(); }

} // namespace RectTransformExtention

/// Two points of a scene and a node that goes between them.
struct TransformPointsPath {
    Ref<Node> start, end, walker;

    bool HasPoints() const { return start && end && walker; }
    void ToStart() const { walker->SetPosition(start->Position()); }
    void ToEnd() const { walker->SetPosition(end->Position()); }
    /// To the end when `direct`, else back to the start.
    Tween DoWalk(float time, bool direct) const {
        const auto get = [node = walker] { return node->Position(); };
        const auto set = [node = walker](Vec2 position) { node->SetPosition(position); };
        return Tweens::To(walker, get, set, (direct ? end : start)->Position(), time).SetTarget(walker);
    }

    DESCRIBE(TransformPointsPath, (), start, end, walker)
};

} // namespace qb

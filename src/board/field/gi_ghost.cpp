/*
 * Makes short-lived copies of pictures: the board overloads end in the one that takes a sprite,
 * which fills a prefab with it, and Cover then lays the copy over the original. Interface elements
 * are cloned whole instead and moved to the overlay canvas. FlyCopyOf builds on such a clone and
 * destroys it when its flight completes.
 */
#include "board/field/gi_ghost.hpp"

#include "board/field/game_item.hpp"
#include "board/field/icon_provider.hpp"
#include "engine/ui/canvas.hpp"
#include "ui/tweens/flights.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {

REGISTER(GIGhost);

Ref<GIGhost> GIGhost::CreateGhost(const GIKey& key, const Ref<Node>& root, float size) {
    return CreateGhost(IconProvider::GetGISprite(key), root, size);
}

Ref<GIGhost> GIGhost::CreateGhost(std::shared_ptr<Sprite> sprite, const Ref<Node>& root, float size) {
    const Ref<GIGhost> ghost = Instantiate<GIGhost>("GameItemGhost", root);
    ghost->icon->sprite = std::move(sprite);
    ghost->sizeFitter->SetLocalScale(size);
    return ghost;
}

Ref<GIGhost> GIGhost::CreateGhost(const Ref<GameItem>& item) {
    const Ref<GIGhost> ghost = CreateGhost(item->Icon(), item->GetNode().Parent(), item->SizeMul());
    ghost->Cover(item->Position(), *item->IconRenderer());
    return ghost;
}

Ref<GIGhost> GIGhost::CreateGhost(const Ref<SpriteRenderer>& renderer) {
    const Node& node = renderer->GetNode();
    // Only the horizontal scale is carried over, so the original is taken to be scaled evenly.
    const Ref<GIGhost> ghost = CreateGhost(renderer->sprite, node.Parent(), node.LocalScale().x);
    // The renderer's own size is copied apart from the node's scale, as both decide how large the
    // picture looks.
    ghost->icon->size = renderer->size;
    ghost->Cover(node.Position(), *renderer);
    return ghost;
}

Ref<Node> GIGhost::CreateGhost(const Ref<Node>& element) {
    // The copy starts as a child of the original, so that centred anchors, a zero position and a
    // scale of 1 lay it exactly over the original. Only then does it change parents; doing that
    // earlier would make the same values relative to the canvas.
    const Ref<Node> ghost = Instantiate(element, element);
    ghost->SetName(fmt::format("UIGhost ({})", element->Name()));
    ghost->SetAnchors(Vec2{0.5f}, Vec2{0.5f});
    ghost->SetSize(element->Size());
    ghost->SetLocalPosition({});
    ghost->SetLocalScale(1);
    ghost->SetParent(UIMaster::OverlayUiCanvas()->GetNode());
    return ghost;
}

Tween GIGhost::Animate(const Tween& animation) { return animation.SetLink(this).OnKill({this, &GIGhost::Destroy}); }

void GIGhost::Cover(Vec2 position, const SpriteRenderer& original) {
    GetNode().SetPosition(position);
    icon->sortingLayer = original.sortingLayer;
    icon->sortingOrder = original.sortingOrder;
}

Tween GIGhost::FlyCopyOf(const Ref<Node>& element, Vec2 target, bool setDeactive) {
    const Ref<Node> ghost = CreateGhost(element);
    // Hidden only after the copy is made, so that the copy is taken from the element while it is
    // still shown.
    if (setDeactive) element->SetActive(false);
    return EasyBezierTweener::DoBezier(ghost, ghost->Position(), target, 0.4f, 0.2f, 0.5f, 0)
        .SetEase(Ease::InSine)
        .OnComplete({kNoOwner, [ghost] {
                         // The ghost may have been destroyed before the flight ends.
                         if (ghost) ghost->Destroy();
                     }});
}

} // namespace qb

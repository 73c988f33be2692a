#pragma once

#include "board/model/gi_key.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace qb {

class GameItem;

/// A copy of an item's picture, for animations that play while or after the item itself goes.
class GIGhost : public Component {
public:
    static Ref<GIGhost> CreateGhost(const GIKey& key, const Ref<Node>& root, float size);
    static Ref<GIGhost> CreateGhost(std::shared_ptr<Sprite> sprite, const Ref<Node>& root, float size);
    // These stand where the original stands, and are sorted like it.
    static Ref<GIGhost> CreateGhost(const Ref<GameItem>& item);
    static Ref<GIGhost> CreateGhost(const Ref<SpriteRenderer>& renderer);
    /// A copy of a piece of the interface, over it on the overlay canvas.
    static Ref<Node> CreateGhost(const Ref<Node>& element);
    /// Flies a copy of a piece of the interface to a world point, hiding the original if asked. The copy goes when it
    /// lands.
    static Tween FlyCopyOf(const Ref<Node>& element, Vec2 target, bool setDeactive);

    const Ref<SpriteRenderer>& IconRenderer() const { return icon; }
    void Destroy() { GetNode().Destroy(); }
    /// Ties an animation of the ghost to it: the ghost goes when the animation ends, and the animation stops when the
    /// ghost goes first, as it does with its board when the player leaves at once.
    Tween Animate(const Tween& animation);

private:
    void Cover(Vec2 position, const SpriteRenderer& original);

    Ref<SpriteRenderer> icon;
    Ref<Node> sizeFitter;

    DESCRIBE(GIGhost, (Component), icon, sizeFitter)
};

} // namespace qb

#pragma once

#include <memory>
#include <optional>

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/visual.hpp"

namespace engine {

/// Shows a sprite in the world, with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    std::shared_ptr<Material> material;
    /// In world units. With a size the sprite is stretched to it, nine-sliced if it has a border.
    std::optional<Vec2> size;
    bool flipX = false;
    bool flipY = false;

    // What it covers; a point without a sprite.
    Rect LocalBounds() const;
    Rect WorldBounds() const;

    void Draw(DrawList& list, float alpha) override;

    DESCRIBE(SpriteRenderer, (Renderer), sprite, color, material, size, flipX, flipY)

private:
    Rect UnflippedBounds() const;
    Affine Flip() const;
};

} // namespace engine

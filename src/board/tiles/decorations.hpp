#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "framework/prelude.hpp"

// Small animations for the scenery around the board. Each plays by itself when it starts.
namespace qb {

/// Swells, wiggles, shrinks and rests, endlessly.
class Block : public Component {
    void Start() override;

    Ref<Node> tr;
    /// Of each wiggle, and of the swell and the rest.
    float time = 0, timeMax = 0;

    DESCRIBE(Block, (Component), tr, time, timeMax)
};

/// Wiggles once.
class Block2 : public Component {
    void Start() override;

    Ref<Node> tr;
    float time = 0;

    DESCRIBE(Block2, (Component), tr, time)
};

/// Scales and fades at once.
class Objects : public Component {
    void Start() override;

    Ref<Node> tr;
    Ref<SpriteRenderer> sr;
    float time = 0, alpha = 1, size = 1;

    DESCRIBE(Objects, (Component), tr, sr, time, alpha, size)
};

} // namespace qb

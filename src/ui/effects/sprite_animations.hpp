#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The base of the small animations that a template can give a sprite. Each plays when it starts.
class SpriteAnimation : public Component {
protected:
    virtual Tween Build() const = 0;
    Sequence ScaleAndFade(float scale, float opacity) const;

    /// What is scaled, and what is faded.
    Ref<Node> tr;
    Ref<SpriteRenderer> sr;
    /// Of one step.
    float time = 0.3f;

private:
    void Start() override { Build().SetLink(this); }

    DESCRIBE(SpriteAnimation, (Component), tr, sr, time)
};

/// Scales and fades, once.
class BubbleOpen : public SpriteAnimation {
protected:
    Tween Build() const override { return ScaleAndFade(size, alpha); }

private:
    float size = 1;
    float alpha = 1;

    DESCRIBE(BubbleOpen, (SpriteAnimation), size, alpha)
};

/// The same, back and forth for ever.
class BubbleObject : public BubbleOpen {
protected:
    Tween Build() const override { return BubbleOpen::Build().SetLoops(Tween::kForever, LoopType::Yoyo); }

    DESCRIBE(BubbleObject, (BubbleOpen))
};

class GlareBubbleItem : public BubbleObject {
    DESCRIBE(GlareBubbleItem, (BubbleObject))
};

/// Also rocks a bubble's film.
class BubbleItem : public BubbleObject {
    Tween Build() const override;

    Ref<Node> bubble;

    DESCRIBE(BubbleItem, (BubbleObject), bubble)
};

/// Swells as it fades in, then settles.
class objectCoin : public SpriteAnimation {
    Tween Build() const override;

    float size = 1;
    float max_size = 1;

    DESCRIBE(objectCoin, (SpriteAnimation), size, max_size)
};

/// Swells, then shrinks to nothing.
class sell : public SpriteAnimation {
    Tween Build() const override;

    float max_size = 1;

    DESCRIBE(sell, (SpriteAnimation), max_size)
};

} // namespace qb

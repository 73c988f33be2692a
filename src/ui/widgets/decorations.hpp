#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// A sprite that swells and fades, back and forth, while it is enabled.
class Frame : public Component {
    void OnEnable() override;
    void OnDisable() override { m_SizeTween.Kill(); }

    Ref<Node> tr;
    Ref<SpriteRenderer> sr;
    float size = 1;
    float alpha = 1;
    float time = 1;
    Tween m_SizeTween;

    DESCRIBE(Frame, (Component), tr, sr, size, alpha, time)
};

/// Scrolls the tiled image on its node.
class RawImageScroller : public Component {
    void Update() override;

    bool isHorizontal = true;
    /// In tiles a second.
    float speed = -1;

    DESCRIBE(RawImageScroller, (Component), isHorizontal, speed)
};

/// Gives the label on its node a material.
class RichTextMaterialChange : public Component {
public:
    void UpdateMaterial();

private:
    void OnEnable() override { UpdateMaterial(); }

    std::shared_ptr<Material> material;

    DESCRIBE(RichTextMaterialChange, (Component), material)
};

} // namespace qb

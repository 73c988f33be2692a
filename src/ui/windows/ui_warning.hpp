#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// The scene's one speech bubble, which pops up for a moment with a short message.
class UIWarning : public Component {
public:
    /// Points the bubble at a place in the world, replacing the message on show, with the tap's sound. A scene without
    /// one shows nothing.
    static void Show(std::string text, Vec2 position);
    static Ref<UIWarning> GetInstance();

    /// Closes it early.
    void AtClick();

protected:
    void Awake() override;

private:
    void DoShow(std::string text, Vec2 position);
    void KeepOnScreen(float mirrorX);
    void AppendPopOut();

    Ref<Text> label;
    /// Its pivot is the tip of its tail, about which it is mirrored near the screen's right and top edges.
    Ref<Image> bubble;
    Ref<Node> root;
    float showTime = 0.4f;
    float waitTime = 1;
    Vec2 startPosOffset{125, 70};
    Tween m_ShowTween;

    DESCRIBE(UIWarning, (Component), label, bubble, root, showTime, waitTime, startPosOffset)
};

} // namespace qb

#pragma once

#include <optional>

#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// The scene's one speech bubble, which pops up for a moment with a short message.
class UIWarning : public Component {
public:
    /// Points the bubble at a place in the world, replacing the message on show, with the tap's sound. A scene without
    /// one shows nothing. The bubble keeps its own size.
    static void Show(std::string text, Vec2 position);
    /// The same in a bubble of `baseSize` enlarged by the added size, which callers choose for their message.
    static void Show(std::string text, Vec2 position, Vec2 addSize);
    static void Show(std::string text, float x, float y, float addWidth, float addHeight);
    /// What the board's warnings add, such as that it is full.
    static constexpr Vec2 kBoardWarningSize{200, 200};
    static Ref<UIWarning> GetInstance();

    /// Closes it early.
    void AtClick();

protected:
    void Awake() override;

private:
    void DoShow(std::string text, Vec2 position, std::optional<Vec2> addSize);
    void KeepOnScreen(float mirrorX);
    void AppendPopOut();

    Ref<Text> label;
    /// Its pivot is the tip of its tail, about which it is mirrored near the screen's right and top edges.
    Ref<Image> bubble;
    Ref<Node> root;
    float showTime = 0.4f;
    float waitTime = 1;
    /// What an added size is added to.
    Vec2 baseSize{450, 350};
    Vec2 startPosOffset{125, 70};
    /// The bubble's size in the scene, which a message shown without a size gets.
    Vec2 m_OwnSize;
    Tween m_ShowTween;

    DESCRIBE(UIWarning, (Component), label, bubble, root, showTime, waitTime, baseSize, startPosOffset)
};

} // namespace qb

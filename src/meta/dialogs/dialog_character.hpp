#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The portrait and the name plate on one side of a dialog.
class DialogCharacter : public Component {
public:
    /// Makes it ready to enter: active, small and off the screen.
    void Prepare();
    void SetCharacter(std::shared_ptr<Sprite> sprite, std::string name);

    Tween DoVisible(bool visible);
    /// The listener stands back, smaller and in the shade.
    Tween DoBig(bool isBig);
    /// Steps off the screen, where `swap` changes the picture, and back.
    Tween DoSwap(Callback<> swap);

    bool IsVisible() const { return m_IsVisible; }

private:
    /// The portrait's places on and off the screen.
    struct CharacterAnchors {
        Ref<Node> normal, hidden;

        DESCRIBE(CharacterAnchors, (), normal, hidden)
    };

    void OnEnable() override { nameBlock->SetActive(true); }
    void OnDisable() override;

    void PlaceAt(const Ref<Node>& anchor) const;
    Tween MoveTo(const Ref<Node>& anchor) const;

    Ref<Image> image;
    float visibleTime = 0.4f;
    float sizeTime = 0.2f;
    float smallScale = 0.9f;
    Color smallTint;
    CharacterAnchors anchors;
    /// It lies over the text box, and so cannot be a child.
    Ref<Image> nameBlock;
    Ref<Text> nameText;
    /// Dims the name of the one who listens, with the portrait's tint and a little fade, so that only the speaker's
    /// stands out and the listener's still reads.
    Ref<CanvasGroup> nameGroup;
    float listenerNameAlpha = 0.8f;

    Tween m_VisibleTween;
    Tween m_SizeTween;
    bool m_IsVisible = false;

    DESCRIBE(DialogCharacter, (Component), image, visibleTime, sizeTime, smallScale, smallTint, anchors, nameBlock,
             nameText, nameGroup, listenerNameAlpha)
};

} // namespace qb

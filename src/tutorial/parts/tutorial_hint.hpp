#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

class Window;

/// The one hint bubble of a scene: a story character and a line. It speaks of what was on screen when it came: a
/// window opened over that, such as the level window from the counters, covers the hint until it closes.
class TutorialHint : public Component {
public:
    /// Who speaks.
    enum class Character { Hazel, Barnaby };

    /// The player tapped it away.
    Event<> OnHide;

    static Ref<TutorialHint> CreateHint();

    void ShowHint(const std::string& text, Character character, bool allowHideArea, float scale = 1);
    /// Raises OnHide and shrinks away.
    void Hide();
    /// Shrinks away quietly.
    void Remove();
    /// Gone at once.
    void ForceRemove();
    void SetAboveWindows(bool above);

    bool IsShown() const { return GetNode().IsActive() && !m_IsLeaving; }
    /// A window has opened over the one on top when the hint came, or a panel that covers has.
    bool IsCovered() const;
    bool AllowsHide() const { return hideArea->GetNode().IsActiveSelf(); }
    const Ref<Text>& Label() const { return label; }
    const Ref<Button>& HideArea() const { return hideArea; }
    const std::vector<Ref<Node>>& Characters() const { return characters; }

private:
    void Awake() override;
    void Update() override;
    void Shrink(bool raise);

    Ref<Text> label;
    Ref<Button> hideArea;
    std::vector<Ref<Node>> characters;
    float showTime = 0.4f;
    /// Hides the hint, and lets taps through, while it is covered.
    Ref<CanvasGroup> group;

    Tween m_Tween;
    bool m_IsLeaving = false;
    /// The window on top when the hint came; empty for none.
    Ref<Window> m_Below;
    /// The panels that covered the scene when the hint came, such as the look chooser that it speaks of.
    std::vector<Ref<Node>> m_PanelsBelow;
    bool m_IsCovered = false;

    DESCRIBE(TutorialHint, (Component), label, hideArea, characters, showTime, group)
};
DESCRIBE_ENUM(TutorialHint::Character, Hazel, Barnaby)

/// Keeps the shared hint, which dies with each scene and is made again on first use.
class TutorialHintController {
public:
    static TutorialHintController& Instance();

    /// The scene's hint, made when there is none, under the overlay.
    Ref<qb::TutorialHint> CreateHint();
    /// Empty before the first hint of the scene.
    const Ref<qb::TutorialHint>& Hint() const { return m_TutorialHint; }

private:
    Ref<qb::TutorialHint> m_TutorialHint;
};

/// A dark cover with a rounded hole over what the player should tap. Taps in the hole reach what lies below.
class TutorialShadow : public Component {
public:
    /// Under the overlay, as its last or first child.
    static Ref<TutorialShadow> Create(bool needToLast);

    Ref<TutorialShadow> SetPosition(Vec2 worldPoint);
    Ref<TutorialShadow> SetHoleSize(Vec2 size);
    Ref<TutorialShadow> SetSprite(std::shared_ptr<Sprite> sprite);
    /// No hole: the whole screen is covered.
    Ref<TutorialShadow> SetShadowForAll();
    void Show();
    /// Fades out, then is destroyed.
    void Remove();

    const Ref<Node>& Hole() const { return hole; }
    bool HasHole() const { return hole->Size().x > 0; }

private:
    void OnDestroy() override { m_Tween.Kill(); }
    /// The cover's opacity as a share of the template's.
    void SetShare(float share);

    Ref<Node> hole;
    /// The bands around the hole, which move and size with it.
    Ref<Node> around;
    /// Its corners.
    Ref<Image> shadow;
    Ref<Image> holeBox;
    float alpha = 0.6f;
    float showTime = 0.25f;

    Tween m_Tween;

    DESCRIBE(TutorialShadow, (Component), hole, around, shadow, holeBox, alpha, showTime)
};

/// A soft light behind a target.
class TutorialGlow : public Component {
    DESCRIBE(TutorialGlow, (Component))
};

} // namespace qb

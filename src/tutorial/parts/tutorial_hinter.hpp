#pragma once

#include "tutorial/engine/tutorial_contracts.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "ui/widgets/resolution_adapter.hpp"

namespace qb {

class GameItem;

/// Where a hint stands on one shape of screen.
struct HitResolutionPreset {
    ResolutionType type = ResolutionType::Wide;
    Vec2 offset;

    DESCRIBE(HitResolutionPreset, (), type, offset)
};

/// Has a character say a line in the shared hint, at the start or the end of its step.
class TutorialHinter : public Component, public ITutorialStateInit, public IResolutionAdapter {
public:
    void Init() override;
    void End() override;
    void CreateHint();
    /// Takes the hint that it showed away at once.
    void ForceHideHint();
    void Adaptate(ResolutionType type) override { m_typeAdapter = type; }

    bool AllowHideArea() const { return allowHideArea; }

private:
    /// Answers the scale at which the hint shows.
    float Place(Node& hint) const;
    /// Null where there is no board to stand over.
    std::optional<float> PlaceOverTopRow(Node& hint) const;
    void AtSelectionChange(Ref<GameItem> item);

    Vec2 offset{0, 150};
    Ref<Node> vericalObstacle;
    /// On the board: the hint stands between this node and the board's second row, over the top row alone, and shrinks
    /// where the gap is lower than the hint, so that it covers neither the heads-up above nor an item that may be
    /// selected below.
    Ref<Node> ceiling;
    std::string text;
    TutorialHint::Character character = TutorialHint::Character::Hazel;
    bool showAtStart = true;
    bool allowHideArea = false;
    bool hideAtComplete = true;
    bool aboveWindows = false;
    bool closeInSelectItem = false;
    bool needResolutionAdapter = false;
    std::vector<HitResolutionPreset> presets{
        {ResolutionType::Wide, {}}, {ResolutionType::Old, {}}, {ResolutionType::IPad, {}}};

    ResolutionType m_typeAdapter = ResolutionType::Wide;
    Ref<TutorialHint> m_Hint;

    DESCRIBE(TutorialHinter, (Component), offset, vericalObstacle, ceiling, text, character, showAtStart, allowHideArea,
             hideAtComplete, aboveWindows, closeInSelectItem, needResolutionAdapter, presets)
};

} // namespace qb

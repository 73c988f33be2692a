#pragma once

#include "board/model/gi_data.hpp"
#include "economy/collection/collection_data.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text.hpp"
#include "framework/util/graphics_ex.hpp"

namespace qb {

/// One level of the chain, with the arrow that leads to the next. A discovered level tells of itself when tapped.
class CollectionWindowItem : public Component {
public:
    Event<GIKey> OnClick;

    /// An undiscovered item shows a lock, unless `showAll`.
    void SetCItem(const CollectionData::CItem& node, bool showAll);
    /// Frames the item that the window is about.
    void SetChosen(bool isChosen) { m_ChosenFrame->SetActive(isChosen); }
    void SetArrow(bool isShown, bool isActive);

private:
    void Awake() override;
    void SetOpened(bool isOpened);

    Ref<Image> icon;
    Ref<Image> arrow;
    Ref<Text> countLabel;
    Ref<Node> lockedIcon;
    Ref<Node> m_ChosenFrame;
    std::shared_ptr<Sprite> activeArrow, passiveArrow;
    TwoColors counterColors;
    Ref<Button> m_Button;

    GIKey m_Key;

    DESCRIBE(CollectionWindowItem, (Component), icon, arrow, countLabel, lockedIcon, m_ChosenFrame, activeArrow,
             passiveArrow, counterColors, m_Button)
};

/// One thing that a producer gives.
class ContainerWindowItem : public Component {
public:
    Event<GIKey> OnClick;

    /// The clock marks what comes without a tap.
    void SetItem(const GIData& data, bool clock);

private:
    void Awake() override;

    Ref<Image> icon;
    Ref<Text> nameLabel;
    Ref<Text> levelLabel;
    Ref<Node> lockedIcon;
    Ref<Node> clockImage;
    Ref<Button> m_Button;

    GIKey m_Key;

    DESCRIBE(ContainerWindowItem, (Component), icon, nameLabel, levelLabel, lockedIcon, clockImage, m_Button)
};

/// Spreads a few produced items out, and packs many.
class ContainerWindowGrid : public Component {
public:
    struct State {
        /// At the left and at the right.
        int padding = 0;
        float spacing = 0;

        DESCRIBE(State, (), padding, spacing)
    };

    void SetSizeByItemsCount(int count);

private:
    Ref<GridLayoutGroup> target;
    State smallState, bigState;
    /// The most items that count as few.
    int smallTreshold = 0;

    DESCRIBE(ContainerWindowGrid, (Component), target, smallState, bigState, smallTreshold)
};

} // namespace qb

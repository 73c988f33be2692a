#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "mechanics/producers/recipe_holder.hpp"

namespace qb {

/// One ingredient of a building's recipe on the info panel. A tap on it opens the ingredient's info window.
class RecipeItem : public Component {
public:
    void SetRecipeItem(const IRecipeHolder::Ingredient& ingredient);

private:
    void Awake() override { m_InfoButton->OnClick.Subscribe(this, &RecipeItem::AtInfoClick); }
    void AtInfoClick() const;

    Ref<Image> m_IconItem;
    Ref<Node> m_RadyIcon;
    Ref<Text> m_AmountText;
    Ref<Button> m_InfoButton;
    GIKey m_Key;

    DESCRIBE(RecipeItem, (), m_IconItem, m_RadyIcon, m_AmountText, m_InfoButton)
};

/// Shows how much time a rewind still holds.
class RewindInfoPanelLine : public Component {
public:
    void SetTime(float seconds);

private:
    Ref<Text> timerLabel;

    DESCRIBE(RewindInfoPanelLine, (), timerLabel)
};

} // namespace qb

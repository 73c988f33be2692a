#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The caption over all the action buttons, for when they do the same thing by different means.
class ModuleActionGeneralLabel : public Component {
public:
    void SetText(std::string text);

private:
    Ref<Text> m_Label;

    DESCRIBE(ModuleActionGeneralLabel, (), m_Label)
};

/// One action of the info panel: a button with a price, under a caption. Its template is "InfoPanel/Action".
class ModuleActionBlock : public Component {
public:
    /// Sets the caption, wherever it is shown.
    ModuleActionBlock& SetMainLabelText(std::string text);
    ModuleActionBlock& SetButtonLabelText(std::string text);
    ModuleActionBlock& SetCurrencyIcon(std::shared_ptr<Sprite> sprite);
    /// Gives up its own caption for the general one, which stands beside it in the tree.
    void SetIsGeneralField(bool isGeneral);

    const Ref<Button>& GetButton() const { return m_Button; }
    const Ref<Image>& CurrencyIcon() const { return m_CurrencyIcon; }

private:
    void OnDisable() override;

    Ref<Text> m_Label;
    Ref<Text> m_ButtonLabel;
    Ref<Image> m_CurrencyIcon;
    Ref<Button> m_Button;
    /// Set while the general caption is in use.
    Ref<ModuleActionGeneralLabel> m_GeneralTextField;

    DESCRIBE(ModuleActionBlock, (), m_Label, m_ButtonLabel, m_CurrencyIcon, m_Button)
};

} // namespace qb

/*
 * Fills an action button's texts and icon, and switches its caption between its own label and one
 * shared with its neighbours.
 */
#include "mechanics/actions/module_action_block.hpp"

namespace qb {

REGISTER(ModuleActionGeneralLabel);
REGISTER(ModuleActionBlock);

void ModuleActionGeneralLabel::SetText(std::string text) {
    if (text.empty()) Log::Error("Text is empty or null");
    m_Label->text = std::move(text);
}

ModuleActionBlock& ModuleActionBlock::SetMainLabelText(std::string text) {
    // Must come before the move below, which empties the text. The block's own label is kept
    // current even while the shared one shows.
    if (m_GeneralTextField) m_GeneralTextField->SetText(text);
    m_Label->text = std::move(text);
    return *this;
}

ModuleActionBlock& ModuleActionBlock::SetButtonLabelText(std::string text) {
    // Tests the text before it is moved away; an empty one hides the label.
    m_ButtonLabel->SetActive(!text.empty());
    m_ButtonLabel->text = std::move(text);
    return *this;
}

ModuleActionBlock& ModuleActionBlock::SetCurrencyIcon(std::shared_ptr<Sprite> sprite) {
    m_CurrencyIcon->sprite = std::move(sprite);
    return *this;
}

void ModuleActionBlock::SetIsGeneralField(bool isGeneral) {
    const auto general = GetNode().Parent()->GetComponentInChildren<ModuleActionGeneralLabel>(Search::All);
    if (!general) return Log::Error("Forgot to throw a link on GeneralTextField");
    general->SetActive(isGeneral);
    m_Label->SetEnabled(!isGeneral);
    m_GeneralTextField = isGeneral ? general : nullptr;
    if (isGeneral) general->SetText(m_Label->text);
}

void ModuleActionBlock::OnDisable() {
    // Forgets the shared caption as it hides it, so later texts no longer reach it.
    if (const auto general = std::exchange(m_GeneralTextField, nullptr)) general->SetActive(false);
}

} // namespace qb

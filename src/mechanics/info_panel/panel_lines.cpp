/*
 * Fills the recipe entries and the rewind timer line that InfoPanel shows.
 */
#include "mechanics/info_panel/panel_lines.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/time_text.hpp"
#include "mechanics/item_info/game_item_info_controller.hpp"

namespace qb {

REGISTER(RecipeItem);
REGISTER(RewindInfoPanelLine);

void RecipeItem::SetRecipeItem(const IRecipeHolder::Ingredient& ingredient) {
    // Kept for AtInfoClick; pooled entries are reused, so each call must overwrite every field.
    m_Key = ingredient.key;
    m_IconItem->sprite = IconProvider::GetGISprite(ingredient.key);
    m_AmountText->text = fmt::format("{}/{}", ingredient.done, ingredient.needed);
    // The mark shows at 3/3 but not at 2/3.
    m_RadyIcon->SetActive(ingredient.done == ingredient.needed);
}

void RecipeItem::AtInfoClick() const {
    // Passes a key alone, since an ingredient is a type and not an item on the board.
    GameItemInfoController::Instance()->ShowInfoWindow(InfoRequestSource::Field, m_Key);
}

void RewindInfoPanelLine::SetTime(float seconds) { timerLabel->text = SecondsText::ToClockString(seconds); }

} // namespace qb

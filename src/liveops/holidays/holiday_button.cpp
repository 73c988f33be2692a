/*
 * Dresses the button that leads into the holiday or back to the story, according to the play type
 * at Init, and shows the countdown that its owner feeds it. Init also wires the click; the timer
 * text can be updated or hidden at any time after.
 */
#include "liveops/holidays/holiday_button.hpp"

#include "board/field/play_type_master.hpp"
#include "content/localization/time_text.hpp"
#include "content/resources/kestrune_resource_manager.hpp"

namespace qb {

REGISTER(HolidayButton);

void HolidayButton::Init(Callback<> click) {
    if (PlayTypeMaster::IsHolidaysType()) {
        icon->sprite = holidaySprite;
        if (label) label->SetKey(holidayLabel);
        if (holidayPlace) GetNode().SetParent(holidayPlace, false);
    } else if (PlayTypeMaster::IsStoryType()) {
        icon->sprite = CoreSprite(PlayTypeMaster::CurrentHoliday());
        if (label) label->SetKey(coreLabel);
    }
    m_Click = std::move(click);
    // Clearing first keeps a second Init from firing the click twice. The handler reads m_Click
    // when pressed, so it is wired even when neither play type matched above.
    button->OnClick.Clear();
    button->OnClick.Subscribe(this, [this] { m_Click(); });
}

std::shared_ptr<Sprite> HolidayButton::CoreSprite(Holidays holiday) const {
    const auto art = std::ranges::find(coreArt, holiday, &CoreHolidayDecorConfig::holiday);
    // The common picture serves both a holiday that is not listed and one whose listed sprite
    // cannot be had.
    if (art == coreArt.end()) return coreSprite;
    const auto sprite = KestruneResourceManager::GetHolidaySprite(holiday, art->art_name);
    return sprite ? sprite : coreSprite;
}

void HolidayButton::UpdateTimerHoliday(float seconds) {
    std::string shown = SecondsText::ToLabeledString(std::max(0.0f, seconds), true, true);
    // Set only on a change, so that an idle countdown lays nothing out anew.
    if (shown != m_Shown) timerText->text = m_Shown = std::move(shown);
}

void HolidayButton::SetActiveText(bool visible) {
    timerText->GetNode().SetActive(visible);
    if (timerBack) timerBack->SetActive(visible);
}

} // namespace qb

#pragma once

#include "content/localization/localized_text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"
#include "liveops/holidays/holiday_view_controller.hpp"

namespace qb {

/// The room's way into the holiday and back out: its picture shows where it leads, and in story play the time that
/// the holiday has left shows beneath it. In holiday play it stands in its own place.
class HolidayButton : public Component {
public:
    void Init(Callback<> click);
    void UpdateTimerHoliday(float seconds);
    void SetActiveText(bool visible);

private:
    std::shared_ptr<Sprite> CoreSprite(Holidays holiday) const;

    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> timerText;
    /// What stands behind the timer text, and goes with it.
    Ref<Node> timerBack;
    /// The caption, which like the picture names where the button leads.
    Ref<LocalizedText> label;
    std::string holidayLabel;
    std::string coreLabel;
    /// Shown in holiday play: the way back to the story.
    std::shared_ptr<Sprite> holidaySprite;
    /// Shown in story play: the way into the holiday, where the holiday's bundle has no picture of its own for it.
    std::shared_ptr<Sprite> coreSprite;
    /// That picture of each holiday, in its bundle.
    std::vector<CoreHolidayDecorConfig> coreArt;
    /// Where the way back to the story stands in holiday play; the button keeps its placement in it.
    Ref<Node> holidayPlace;

    Callback<> m_Click;
    std::string m_Shown;

    DESCRIBE(HolidayButton, (Component), button, icon, timerText, timerBack, label, holidayLabel, coreLabel,
             holidaySprite, coreSprite, coreArt, holidayPlace)
};

} // namespace qb

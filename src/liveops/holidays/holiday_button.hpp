#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The room's way into the holiday and back out: its picture shows where it leads, and in story play the time that
/// the holiday has left shows beneath it.
class HolidayButton : public Component {
public:
    void Init(Callback<> click);
    void UpdateTimerHoliday(float seconds);
    void SetActiveText(bool visible);

private:
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> timerText;
    /// Shown in holiday play: the way back to the story.
    std::shared_ptr<Sprite> holidaySprite;
    /// Shown in story play: the way into the holiday.
    std::shared_ptr<Sprite> coreSprite;

    Callback<> m_Click;
    std::string m_Shown;

    DESCRIBE(HolidayButton, (Component), button, icon, timerText, holidaySprite, coreSprite)
};

} // namespace qb

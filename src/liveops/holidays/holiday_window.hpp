#pragma once

#include "content/resources/holidays.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// The texts that a holiday's window shows for one status.
struct HolidayConfig {
    std::string title;
    std::string description;
    /// Not read: the preview is always the holiday's "previewCollection".
    std::string previewName;

    std::string Title() const;
    std::string Description() const;
    static std::shared_ptr<Sprite> Preview(Holidays holiday) { return GetSprite(holiday, "previewCollection"); }
    /// Pictures of the window, from the holiday's bundle.
    static std::shared_ptr<Sprite> GetSprite(Holidays holiday, std::string_view name);
    static std::shared_ptr<Sprite> GetStartPanelSprite(Holidays holiday, std::string_view name) {
        return GetSprite(holiday, name);
    }

    DESCRIBE(HolidayConfig, (), title, description, previewName)
};

/// How one holiday presents itself: before it runs, while it runs, and once it is over.
struct HolidayConfigAsset {
    Holidays keyEvent = Holidays::None;
    HolidayConfig Start;
    HolidayConfig Progress;
    HolidayConfig Complete;
    bool needSpecialTiles = false;

    /// Null for a status that has no texts.
    const HolidayConfig* GetConfig(HolidayStatus status) const;
    std::string GetTitle(HolidayStatus status) const;
    std::string GetDescription(HolidayStatus status) const;
    std::shared_ptr<Sprite> GetPreview(HolidayStatus status) const;

    DESCRIBE(HolidayConfigAsset, (), keyEvent, Start, Progress, Complete, needSpecialTiles)
};

/// A holiday's panel in the window's list, with its open button.
class SelectHolidayRoomPanel : public Component {
public:
    Event<Holidays> OnStartHolidayEvent;
    Event<> OnCloseHolidayWindow;

    Holidays HolidayNumber() const { return eventNumber; }
    void SetHolidayNumber(Holidays holiday) { eventNumber = holiday; }
    virtual void SetSelectHolidayRoomPanel(const HolidayConfig* config, HolidayStatus status, float timeLeft = 0);
    void AtOkClick() { OnStartHolidayEvent(eventNumber); }
    void AtNoClick() { OnCloseHolidayWindow(); }

protected:
    void ValidateElements(HolidayStatus status);
    void SetTexts(const HolidayConfig& config);
    void SetFrames(std::string_view previewName);

    Holidays eventNumber = Holidays::None;
    Ref<Image> previewImage, backImage, headingImage, descriptionImage, decorOneImage, decorTwoImage;
    Ref<Text> titleText;
    std::vector<Ref<Text>> desctiprionText;
    Ref<Text> buttonText;
    Ref<Button> mainButton;
    Ref<Node> m_partStart;
    Ref<Node> m_backProgress;

    DESCRIBE(SelectHolidayRoomPanel, (Component), eventNumber, previewImage, backImage, headingImage, descriptionImage,
             decorOneImage, decorTwoImage, titleText, desctiprionText, buttonText, mainButton, m_partStart,
             m_backProgress)
};

/// The running holiday's panel: its two characters and the time left.
class HolidayStartWindow : public SelectHolidayRoomPanel {
public:
    void SetSelectHolidayRoomPanel(const HolidayConfig* config, HolidayStatus status, float timeLeft) override;
    void SetTimerText(float seconds);

private:
    Ref<Image> characterOneImage, characterTwoImage;
    Ref<Text> timerText;

    DESCRIBE(HolidayStartWindow, (SelectHolidayRoomPanel), characterOneImage, characterTwoImage, timerText)
};

/// Presents the holidays: each one's panel before any runs, the running one's start panel with its time left, and
/// the ended one's panel after. A panel's button asks for its holiday to start.
class HolidayWindow : public Window {
public:
    Event<Holidays> OnStartHoliday;

    void SetData(HolidayStatus status, Holidays current, float timeLeft);
    /// The panels shown; one when a holiday runs or has ended.
    const std::vector<Ref<SelectHolidayRoomPanel>>& Panels() const { return m_Panels; }
    void AtOkClick(Holidays holiday);
    void AtNoClick() { Hide(); }

private:
    void AtBecomeShow() override;
    void AtBecomeHide() override;
    void SerSelectRoomPanel(const HolidayConfigAsset* config, HolidayStatus status, float timeLeft);
    void SetWindowPanelParam(const HolidayConfigAsset& config, HolidayStatus status);
    void SetStartPanelParam(const HolidayConfigAsset& config, HolidayStatus status, float timeLeft);
    void ReturnPanels();
    Routine CRT_StopScroll();

    Ref<Node> panelTemplate;
    Ref<Node> m_startWindow;
    Ref<Node> parent;
    Ref<ScrollRect> scroll;
    /// The list's layout, on while several panels may be scrolled.
    Ref<Component> m_SelectRoomPanelsSizeUnit;
    Ref<Button> closeButton;
    std::vector<std::shared_ptr<HolidayConfigAsset>> holidayConfigs;

    std::vector<Ref<SelectHolidayRoomPanel>> m_Panels;

    DESCRIBE(HolidayWindow, (Window), panelTemplate, m_startWindow, parent, scroll, m_SelectRoomPanelsSizeUnit,
             closeButton, holidayConfigs)
};

} // namespace qb

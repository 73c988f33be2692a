/*
 * Builds the holiday window's panels from the current holiday status and passes a panel's choice
 * on. Showing the window reads the status, holiday and time left, and `SetData` replaces the old
 * panels: a single one for a holiday that runs or has ended, otherwise one for each configured
 * holiday. A panel is given its holiday before its contents, because its pictures are looked up by
 * it. Its button raises an event with that holiday, which the window forwards before it hides, and
 * hiding destroys the panels.
 */
#include "liveops/holidays/holiday_window.hpp"

#include "board/field/play_type_master.hpp"
#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "content/resources/kestrune_resource_manager.hpp"
#include "engine/core/unicode.hpp"
#include "ui/windows/interface_hider.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {

REGISTER(SelectHolidayRoomPanel);
REGISTER(HolidayStartWindow);
REGISTER(HolidayWindow);

// Definitions

std::string HolidayConfig::Title() const { return Localize(title); }

std::string HolidayConfig::Description() const { return Localize(description); }

std::shared_ptr<Sprite> HolidayConfig::GetSprite(Holidays holiday, std::string_view name) {
    return KestruneResourceManager::GetHolidaySprite(holiday, name);
}

// The statuses without texts end in null, which the panels take as a sign to leave their texts and
// pictures alone.
const HolidayConfig* HolidayConfigAsset::GetConfig(HolidayStatus status) const {
    switch (status) {
        case HolidayStatus::ReadyToholiday: return &Start;
        case HolidayStatus::InProgress: return &Progress;
        case HolidayStatus::Ended: return &Complete;
        default: return nullptr;
    }
}

std::string HolidayConfigAsset::GetTitle(HolidayStatus status) const {
    const HolidayConfig* config = GetConfig(status);
    return config ? config->Title() : std::string();
}

std::string HolidayConfigAsset::GetDescription(HolidayStatus status) const {
    const HolidayConfig* config = GetConfig(status);
    return config ? config->Description() : std::string();
}

std::shared_ptr<Sprite> HolidayConfigAsset::GetPreview(HolidayStatus status) const {
    // The status decides only whether there is a preview; the picture is the same for every status
    // that has one.
    return GetConfig(status) ? HolidayConfig::Preview(keyEvent) : nullptr;
}

// Panels

void SelectHolidayRoomPanel::ValidateElements(HolidayStatus status) {
    buttonText->text = ToUpper(Localize("holiday/play"));
    // Clearing first keeps one subscription however often the panel is filled; otherwise a click
    // would raise the event once for each filling. It also drops handlers that others added to
    // this button.
    mainButton->OnClick.Clear();
    mainButton->OnClick.Subscribe(this, &SelectHolidayRoomPanel::AtOkClick);
    m_partStart->SetActive(true);
    m_backProgress->SetActive(status != HolidayStatus::ReadyToholiday);
}

void SelectHolidayRoomPanel::SetTexts(const HolidayConfig& config) {
    titleText->text = config.Title();
    for (const auto& text : desctiprionText) text->text = config.Description();
}

void SelectHolidayRoomPanel::SetFrames(std::string_view previewName) {
    // Picture slots may be left unset in a layout, and those are skipped. `eventNumber` is read
    // here, so `SetHolidayNumber` must have been called before.
    const auto set = [this](const Ref<Image>& image, std::string_view name) {
        if (image) image->sprite = HolidayConfig::GetSprite(eventNumber, name);
    };
    set(previewImage, previewName);
    set(backImage, "back_frame");
    set(headingImage, "head_frame");
    set(descriptionImage, "descr_frame");
    set(decorOneImage, "decor_1");
    set(decorTwoImage, "decor_2");
}

void SelectHolidayRoomPanel::SetSelectHolidayRoomPanel(const HolidayConfig* config, HolidayStatus status, float) {
    // Done before the config is tested, so the button works even on a panel without texts.
    ValidateElements(status);
    if (!config) return;
    SetTexts(*config);
    SetFrames("previewCollection");
}

void HolidayStartWindow::SetSelectHolidayRoomPanel(const HolidayConfig* config, HolidayStatus status, float timeLeft) {
    ValidateElements(status);
    if (!config) return;
    SetTexts(*config);
    SetFrames("previewStart");
    characterOneImage->sprite = HolidayConfig::GetStartPanelSprite(eventNumber, "character_1");
    characterTwoImage->sprite = HolidayConfig::GetStartPanelSprite(eventNumber, "character_2");
    // Written once from the time passed in; to count down, `SetTimerText` has to be called again.
    SetTimerText(timeLeft);
}

void HolidayStartWindow::SetTimerText(float seconds) {
    // A time already past shows as zero: -5 becomes 0.
    timerText->text = SecondsText::ToLabeledString(std::max(0.0f, seconds), false, false);
}

// The window

void HolidayWindow::AtBecomeShow() {
    SetData(PlayTypeMaster::CurrentHolidayStatus(), PlayTypeMaster::CurrentHoliday(),
            PlayTypeMaster::CurrentHolidayTimeLeft());
    if (const auto ui = UIMaster::Instance()) ui->InterfaceHider()->SetInterfacesVisible(false);
    StartRoutine(CRT_StopScroll());
}

Routine HolidayWindow::CRT_StopScroll() {
    // `AtBecomeShow` has only just built the panels, so the scroll is stopped once that frame is
    // over.
    co_await EndOfFrame{};
    if (scroll) scroll->StopMovement();
}

void HolidayWindow::AtBecomeHide() {
    Window::AtBecomeHide();
    // Undoes the hiding done in `AtBecomeShow`; without it the interface would stay hidden after
    // the window closes.
    if (const auto ui = UIMaster::Instance()) ui->InterfaceHider()->SetInterfacesVisible(true);
    ReturnPanels();
}

void HolidayWindow::ReturnPanels() {
    // The nodes are destroyed before the list is cleared, since the list is how the window finds
    // them.
    for (const auto& panel : m_Panels) panel->GetNode().Destroy();
    m_Panels.clear();
}

void HolidayWindow::SetData(HolidayStatus status, Holidays current, float timeLeft) {
    // `SetData` may run many times on one window, so the old handler goes before the new one is
    // added.
    closeButton->OnClick.Clear();
    closeButton->OnClick.Subscribe(this, &HolidayWindow::AtNoClick);
    ReturnPanels();
    const bool oneHoliday = status == HolidayStatus::InProgress || status == HolidayStatus::Ended;
    if (m_SelectRoomPanelsSizeUnit) m_SelectRoomPanelsSizeUnit->SetEnabled(!oneHoliday);
    if (scroll) scroll->SetEnabled(!oneHoliday);
    if (!oneHoliday) {
        // Any status but running or ended lists the holidays in configured order, with no time
        // left to show. A null entry logs an error and the rest still get their panels.
        for (const auto& config : holidayConfigs) SerSelectRoomPanel(config.get(), status, 0);
        return;
    }
    const auto found = std::ranges::find_if(
        holidayConfigs, [current](const auto& config) { return config && config->keyEvent == current; });
    // A holiday without a config is passed on as null, which logs the error and leaves the window
    // without a panel.
    SerSelectRoomPanel(found == holidayConfigs.end() ? nullptr : found->get(), status, timeLeft);
}

void HolidayWindow::SerSelectRoomPanel(const HolidayConfigAsset* config, HolidayStatus status, float timeLeft) {
    if (!config) return Log::Error("[HolidayWindow] config is NULL");
    if (status == HolidayStatus::InProgress) return SetStartPanelParam(*config, status, timeLeft);
    SetWindowPanelParam(*config, status);
}

void HolidayWindow::SetWindowPanelParam(const HolidayConfigAsset& config, HolidayStatus status) {
    const auto panel = Instantiate(panelTemplate, parent)->GetComponent<SelectHolidayRoomPanel>();
    panel->GetNode().SetActive(true);
    panel->GetNode().SetLocalScale(1);
    // One close button serves both kinds of panel and `SetStartPanelParam` hides it, so it has to
    // be switched on again here.
    closeButton->SetActive(true);
    // The holiday goes in before the contents: `SetFrames` looks pictures up by it, and would
    // otherwise ask for those of `None`.
    panel->SetHolidayNumber(config.keyEvent);
    panel->SetSelectHolidayRoomPanel(config.GetConfig(status), status);
    panel->OnStartHolidayEvent.Subscribe(this, &HolidayWindow::AtOkClick);
    panel->OnCloseHolidayWindow.Subscribe(this, &HolidayWindow::AtNoClick);
    m_Panels.push_back(panel);
}

void HolidayWindow::SetStartPanelParam(const HolidayConfigAsset& config, HolidayStatus status, float timeLeft) {
    const auto panel = Instantiate(m_startWindow, parent)->GetComponent<HolidayStartWindow>();
    panel->GetNode().SetActive(true);
    panel->GetNode().SetLocalScale(1);
    closeButton->SetActive(false);
    panel->SetHolidayNumber(config.keyEvent);
    panel->SetSelectHolidayRoomPanel(config.GetConfig(status), status, timeLeft);
    panel->OnStartHolidayEvent.Subscribe(this, &HolidayWindow::AtOkClick);
    // Kept as the base type, so that `ReturnPanels` clears both kinds from one list.
    m_Panels.push_back(panel.As<SelectHolidayRoomPanel>());
}

void HolidayWindow::AtOkClick(Holidays holiday) {
    // Listeners hear of the choice while the window is still up; hiding comes after.
    OnStartHoliday(holiday);
    Hide();
}

} // namespace qb
